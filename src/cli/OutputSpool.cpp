#include "cli/OutputSpool.h"

#include <algorithm>
#include <vector>

namespace cli {

OutputSpool::~OutputSpool()
{
    if (file_) std::fclose(file_);
}

void OutputSpool::Write(std::string_view bytes)
{
    held_.append(bytes);
    if (held_.size() < memoryLimit_ || noFile_) return;
    if (!file_) file_ = std::tmpfile();
    if (!file_ || std::fwrite(held_.data(), 1, held_.size(), file_) != held_.size()) {
        noFile_ = true;  // what the file took before stays there
        return;
    }
    inFile_ += held_.size();
    held_.clear();
}

void OutputSpool::CopyTo(const std::function<void(std::string_view)>& write)
{
    if (file_ && inFile_ > 0) {
        std::fflush(file_);
        std::rewind(file_);
        std::vector<char> block(1024 * 1024);
        for (std::size_t left = inFile_; left > 0;) {
            const std::size_t n = std::fread(block.data(), 1, std::min(left, block.size()), file_);
            if (n == 0) break;
            write(std::string_view(block.data(), n));
            left -= n;
        }
    }
    write(held_);
}

}  // namespace cli
