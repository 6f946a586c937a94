#include "portuguese/ComposeCommand.h"

#include "portuguese/AccentRules.h"

namespace portuguese {

int PrepareComposeCommand(const std::vector<std::string>& options, cli::PieceConverter& convert, std::string& err)
{
    bool once = false;
    for (const std::string& option : options) {
        if (option == "--once") {
            once = true;
        } else {
            err = "tavorin-text compose: unknown option '" + option + "' (only --once is known)\n";
            return 2;
        }
    }
    convert = [once](std::u16string_view piece, std::u16string& out) {
        std::u16string text(piece);
        if (once) ComposeOnce(text);
        else ComposeUntilStable(text);
        out += text;
    };
    return 0;
}

}  // namespace portuguese
