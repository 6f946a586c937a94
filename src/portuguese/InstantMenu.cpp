#include "portuguese/InstantMenu.h"

namespace {

struct ItemSpec {
    const char* name;
    const char* caption;
};

// Columns begin with pmPopupMenuItemToClipboard, N35, N47 and N50.
constexpr ItemSpec kColumns[4][15] = {
    {{"pmPopupMenuItemToClipboard", "à"},
     {"N23", "á"},
     {"N24", "â"},
     {"N25", "ã"},
     {"N26", "é"},
     {"N27", "ê"},
     {"N28", "í"},
     {"N29", "ó"},
     {"N30", "ô"},
     {"N31", "õ"},
     {"N32", "ú"},
     {"N33", "ü"},
     {"N34", "ç"},
     {"N58", "ção"},
     {"es1", "ções"}},
    {{"N35", "À"},
     {"N36", "Á"},
     {"N37", "Â"},
     {"N22", "Ã"},
     {"N38", "É"},
     {"N39", "Ê"},
     {"N40", "Í"},
     {"N41", "Ó"},
     {"N42", "Ô"},
     {"N43", "Õ"},
     {"N44", "Ú"},
     {"N45", "Ü"},
     {"N46", "Ç"},
     {"N59", "ÇÃO"},
     {"ES2", "ÇÕES"}},
    {{"N47", "ª"}, {"N48", "º"}, {"N49", "№"}},
    {{"N50", "ə"}, {"N51", "ɔ"}, {"N57", "ŭ"}, {"N55", "ʌ"}, {"N52", "ɨ"}, {"N53", "+"}, {"N54", "ɜ"}, {"N66", "†"}},
};

}  // namespace

InstantMenu::InstantMenu(QWidget* parent) : MultiColumnMenu(parent)
{
    setObjectName(QStringLiteral("PopupMenuInstant"));
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 15 && kColumns[column][row].name; ++row) {
            const ItemSpec& entry = kColumns[column][row];
            const Break columnBreak = column > 0 && row == 0 ? Break::ColumnWithBar : Break::None;
            AddItem(entry.name, QString::fromUtf8(entry.caption), columnBreak);
        }
    }
}
