// Any environment and program folder: the data goes beside the program or to
// an absolute folder, never to one that depends on the current folder, and
// what the user is told is valid UTF-8 however the folders are named.
#include <cstdlib>
#include <vector>

#include "app/DataFolder.h"
#include "util/TextCodec.h"

namespace {

// The input's fields, separated by NUL bytes.
std::vector<std::string> Fields(std::string_view bytes, std::size_t count)
{
    std::vector<std::string> fields(count);
    for (std::size_t i = 0; i < count && !bytes.empty(); ++i) {
        const std::size_t end = bytes.find('\0');
        fields[i] = std::string(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    const std::vector<std::string> f = Fields(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), 6);

    DataFolderInputs inputs{f[0], (flags & 1) != 0, (flags & 2) != 0, f[1], f[2]};
    const std::filesystem::path chosen = ChooseDataFolder(inputs);
    if (chosen != inputs.programDir && !chosen.is_absolute()) std::abort();
    if (inputs.programDirWritable && !inputs.installedLayout && chosen != inputs.programDir) std::abort();

    PreparedDataFolder prepared;
    prepared.folder = chosen;
    prepared.besideProgramNotWritable = (flags & 4) != 0;
    prepared.folderCreated = (flags & 8) != 0;
    prepared.nowhereToSave = (flags & 16) != 0;
    prepared.whyNotBeside = f[3];
    if (!f[4].empty()) prepared.refused.push_back(f[4]);
    if (!f[5].empty()) ((flags & 32) ? prepared.carried : prepared.notCarried).push_back(f[5]);
    if (!codec::DecodeUtf8Strict(DataFolderNotice(prepared))) std::abort();
    return 0;
}
