#include "portuguese/ComposeCommand.h"

#include "portuguese/AccentRules.h"

namespace portuguese {

int RunComposeCommand(const std::vector<std::string>& options, const std::u16string& input, std::u16string& out,
                      std::string& err)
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
    out = input;
    if (once) ComposeOnce(out);
    else ComposeUntilStable(out);
    return 0;
}

}  // namespace portuguese
