#include "cli/TextCli.h"

#include "cli/TextCommand.h"
#include "util/TextCodec.h"

namespace cli {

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
    if (!text) error = "tavorin-text: the input is not valid UTF-8 (byte offset " + std::to_string(badOffset) + ")\n";
    return text;
}

Outcome Run(const std::vector<std::string>& args, const std::function<std::string()>& readInput)
{
    Outcome outcome;
    if (args.empty()) {
        outcome.exitCode = 2;
        outcome.err = Usage();
        return outcome;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        outcome.out = Usage();
        return outcome;
    }
    const TextCommand* command = nullptr;
    for (const TextCommand& candidate : Commands()) {
        if (args[0] == candidate.name) command = &candidate;
    }
    if (!command) {
        outcome.exitCode = 2;
        outcome.err = "tavorin-text: unknown command '" + args[0] + "'\n\n" + Usage();
        return outcome;
    }
    const auto text = DecodeInput(readInput(), outcome.err);
    if (!text) {
        outcome.exitCode = 1;
        return outcome;
    }
    std::u16string out;
    const std::vector<std::string> options(args.begin() + 1, args.end());
    outcome.exitCode = command->run(options, *text, out, outcome.err);
    if (outcome.exitCode == 0) outcome.out = codec::EncodeUtf8(out);
    return outcome;
}

}  // namespace cli
