#include "hangul/HangulCommands.h"

#include <string_view>

#include "hangul/TranscribeHangul.h"
#include "hangul/hangle.h"

namespace hangul {

namespace {

// Lines end in LF or CR LF; a lone CR is part of its line. Each line's result
// ends in LF; a last line without a break still counts, an empty input has none.
template <typename Convert>
void ForEachLine(std::u16string_view input, std::u16string& out, const Convert& convert)
{
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find(u'\n', start);
        const std::size_t next = end == std::u16string_view::npos ? input.size() : end + 1;
        if (end == std::u16string_view::npos) end = input.size();
        else if (end > start && input[end - 1] == u'\r') --end;
        out += convert(input.substr(start, end - start));
        out += u'\n';
        start = next;
    }
}

int UnknownOption(const char* command, const std::string& option, std::string& err)
{
    err = std::string("tavorin-text ") + command + ": unknown option '" + option + "'\n";
    return 2;
}

}  // namespace

int PrepareTranscribe(const std::vector<std::string>& options, cli::PieceConverter& convert, std::string& err)
{
    hangul::TranscribeOptions transcribe;
    for (const std::string& option : options) {
        if (option == "--no-mark") transcribe.syllableMark = false;
        else if (option == "--no-brackets") transcribe.brackets = false;
        else if (option == "--no-schwa") transcribe.schwaToO = false;
        else return UnknownOption("transcribe", option, err);
    }
    convert = [transcribe](std::u16string_view piece, std::u16string& out) {
        ForEachLine(piece, out, [&](std::u16string_view line) { return hangul::TranscribeHangul(line, transcribe); });
    };
    return 0;
}

int PrepareDecompose(const std::vector<std::string>& options, cli::PieceConverter& convert, std::string& err)
{
    if (!options.empty()) return UnknownOption("decompose", options.front(), err);
    convert = [](std::u16string_view piece, std::u16string& out) {
        ForEachLine(piece, out, [](std::u16string_view line) { return hangle::DecomposeHangul(line); });
    };
    return 0;
}

}  // namespace hangul
