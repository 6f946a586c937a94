#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace cli {

// Holds output that may not be written until the whole input has been read:
// in memory up to a limit, in a temporary file beyond it, so that memory stays
// flat however long the output.
class OutputSpool {
public:
    explicit OutputSpool(std::size_t memoryLimit = 16 * 1024 * 1024) : memoryLimit_(memoryLimit) {}
    ~OutputSpool();
    OutputSpool(const OutputSpool&) = delete;
    OutputSpool& operator=(const OutputSpool&) = delete;

    void Write(std::string_view bytes);
    // Hands everything held to `write`, in order, in blocks.
    void CopyTo(const std::function<void(std::string_view)>& write);

private:
    std::size_t memoryLimit_;
    std::string held_;
    std::FILE* file_ = nullptr;
    std::size_t inFile_ = 0;
    bool noFile_ = false;  // no temporary file could be made: memory it is
};

}  // namespace cli
