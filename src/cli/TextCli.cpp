#include "cli/TextCli.h"

#include <algorithm>
#include <cstring>

#include "cli/OutputSpool.h"
#include "cli/TextCommand.h"
#include "util/TextCodec.h"

namespace cli {

namespace {

std::string BadInputMessage(std::size_t badOffset)
{
    return "tavorin-text: the input is not valid UTF-8 (byte offset " + std::to_string(badOffset) + ")\n";
}

// Reads the input to its end and hands `convert` its text a block of whole
// lines at a time (a line feed never lies inside a UTF-8 sequence, so a block
// cut behind one decodes on its own), the UTF-8 result to `write`. With no
// `convert` it only checks the input. False, with `err` filled, at the first
// byte that is not UTF-8.
bool ConvertByLines(const Input& input, const PieceConverter* convert,
                    const std::function<void(std::string_view)>& write, std::string& err, std::size_t blockSize)
{
    std::string pending;  // read but not yet converted: the start of a line
    std::size_t pendingOffset = 0;
    std::u16string out;
    std::string bytes;
    for (bool end = false; !end;) {
        const std::size_t held = pending.size();
        pending.resize(held + blockSize);
        const std::size_t got = input.read(pending.data() + held, blockSize);
        pending.resize(held + got);
        end = got == 0;
        if (end && input.failure) {
            if (const std::string why = input.failure(); !why.empty()) {
                // Whatever came of a part of the input is not the answer.
                err = "tavorin-text: cannot read standard input: " + why + "\n";
                return false;
            }
        }
        const std::size_t lastBreak = pending.rfind('\n', pending.size() - 1);
        const std::size_t cut = end ? pending.size() : lastBreak == std::string::npos ? 0 : lastBreak + 1;
        if (cut == 0) continue;
        std::size_t badOffset = 0;
        const auto text = codec::DecodeUtf8Strict(std::string_view(pending.data(), cut), &badOffset);
        if (!text) {
            err = BadInputMessage(pendingOffset + badOffset);
            return false;
        }
        if (convert) {
            out.clear();
            (*convert)(*text, out);
            bytes.clear();
            codec::AppendUtf8(bytes, out);
            write(bytes);
        }
        pending.erase(0, cut);
        pendingOffset += cut;
    }
    return true;
}

}  // namespace

std::string Usage()
{
    std::string usage =
        "Usage: tavorin-text COMMAND [OPTIONS] < input\n"
        "Reads UTF-8 text on standard input and writes UTF-8 text on standard output.\n"
        "\n"
        "Commands:\n";
    for (const TextCommand& command : Commands()) {
        std::string head = std::string("  ") + command.name;
        if (*command.synopsis) head += std::string(" ") + command.synopsis;
        if (head.size() < 40) head.resize(40, ' ');
        else head += "\n" + std::string(40, ' ');
        usage += head + command.summary + "\n";
    }
    usage += "  --help                                Show this text.\n";
    return usage;
}

std::optional<std::u16string> DecodeInput(const std::string& input, std::string& error)
{
    std::size_t badOffset = 0;
    auto text = codec::DecodeUtf8Strict(input, &badOffset);
    if (!text) error = BadInputMessage(badOffset);
    return text;
}

int RunStreaming(const std::vector<std::string>& args, const Input& input,
                 const std::function<void(std::string_view)>& write, std::string& err, std::size_t blockSize)
{
    if (args.empty()) {
        err = Usage();
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        write(Usage());
        return 0;
    }
    const TextCommand* command = nullptr;
    for (const TextCommand& candidate : Commands()) {
        if (args[0] == candidate.name) command = &candidate;
    }
    if (!command) {
        err = "tavorin-text: unknown command '" + args[0] + "'\n\n" + Usage();
        return 2;
    }
    PieceConverter convert;
    const std::vector<std::string> options(args.begin() + 1, args.end());
    if (const int refused = command->prepare(options, convert, err); refused != 0) return refused;

    blockSize = std::max<std::size_t>(blockSize, 1);
    if (input.rewind && input.rewind()) {
        if (!ConvertByLines(input, nullptr, write, err, blockSize)) return 1;
        if (input.rewind()) return ConvertByLines(input, &convert, write, err, blockSize) ? 0 : 1;
    }
    OutputSpool spool;
    if (!ConvertByLines(
            input, &convert, [&spool](std::string_view bytes) { spool.Write(bytes); }, err, blockSize))
        return 1;
    spool.CopyTo(write);
    return 0;
}

Outcome Run(const std::vector<std::string>& args, const std::function<std::string()>& readInput)
{
    Outcome outcome;
    std::optional<std::string> bytes;
    std::size_t at = 0;
    Input input;
    input.read = [&](char* buffer, std::size_t size) {
        if (!bytes) bytes = readInput();
        const std::size_t n = std::min(size, bytes->size() - at);
        std::memcpy(buffer, bytes->data() + at, n);
        at += n;
        return n;
    };
    input.rewind = [&] {
        at = 0;
        return true;
    };
    outcome.exitCode = RunStreaming(
        args, input, [&](std::string_view out) { outcome.out.append(out); }, outcome.err);
    if (outcome.exitCode != 0) outcome.out.clear();
    return outcome;
}

}  // namespace cli
