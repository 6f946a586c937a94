#include "portuguese/EditorMenu.h"

#include <QAction>

namespace {

struct ItemSpec {
    const char* name;
    const char* caption;  // "-" is a separator line
    MultiColumnMenu::Break columnBreak;
    const char* shortcut;
    QAction* EditorMenu::MenuParts::*part = nullptr;
};

constexpr auto kNone = MultiColumnMenu::Break::None;
constexpr auto kColumn = MultiColumnMenu::Break::Column;

constexpr ItemSpec kItems[] = {
    // Shown only over a word the dictionary does not know.
    {"pmSuggestion1", "", kNone, ""},
    {"pmSuggestion2", "", kNone, ""},
    {"pmSuggestion3", "", kNone, ""},
    {"pmSuggestion4", "", kNone, ""},
    {"pmSuggestion5", "", kNone, ""},
    {"pmAddToDictionary", "사전에 추가", kNone, "", &EditorMenu::MenuParts::pmAddToDictionary},
    {"pmSpellingLine", "-", kNone, "", &EditorMenu::MenuParts::pmSpellingLine},
    {"N128", "한 줄 띄기", kNone, ""},
    {"N4", "à", kNone, ""},
    {"N7", "á", kNone, ""},
    {"N8", "â", kNone, ""},
    {"N9", "ê", kNone, ""},
    {"N10", "í", kNone, ""},
    {"N11", "ó", kNone, ""},
    {"N12", "ô", kNone, ""},
    {"N13", "ç", kNone, ""},
    {"N60", "ə", kNone, ""},
    {"N61", "ŭ", kNone, ""},
    {"N6", "À", kColumn, ""},
    {"N14", "Á", kNone, ""},
    {"N15", "Â", kNone, ""},
    {"N16", "Ê", kNone, ""},
    {"N17", "Í", kNone, ""},
    {"N18", "Ó", kNone, ""},
    {"N19", "Ô", kNone, ""},
    {"N20", "Ç", kNone, ""},
    {"pmCopyNow", "복사하기", kColumn, "Ctrl+C"},
    {"N2", "-", kNone, ""},
    {"pmPaste", "붙여넣기", kNone, "Ctrl+V"},
    {"N5", "-", kNone, ""},
    {"N118", "선택한 부분을 보관함으로 붙여넣기", kNone, "", &EditorMenu::MenuParts::N118},
    {"N129", "모든 내용을 보관함으로 붙여넣기", kNone, "", &EditorMenu::MenuParts::N129},
    {"N03", "-", kNone, ""},
    {"pmPasteToOtherAppEditor", "편집창의 내용을 외부 프로그램에 바로 넣기", kNone, "",
     &EditorMenu::MenuParts::pmPasteToOtherAppEditor},
    {"pmPasteToOtherAppEditorLine", "-", kNone, "", &EditorMenu::MenuParts::pmPasteToOtherAppEditorLine},
    {"pmEmptyMemo", "비우기", kNone, ""},
    {"N1", "-", kNone, ""},
    {"N3", "악센트 처리하기", kNone, ""},
    {"pmRestoreAccents", "악센트 복원하기", kNone, "", &EditorMenu::MenuParts::pmRestoreAccents},
    {"N124", "편집창의 모든 내용을 대문자로 바꾸기", kNone, ""},
    {"N125", "편집창의 모든 내용을 소문자로 바꾸기", kNone, ""},
    {"N21", "-", kNone, ""},
    {"pmMagfyTextarea", "편집창 확대", kNone, "", &EditorMenu::MenuParts::pmMagfyTextarea},
    {"pmTransparently", "반투명하게", kNone, "", &EditorMenu::MenuParts::pmTransparently},
    {"N121", "윈도 메모장 열기", kNone, "", &EditorMenu::MenuParts::N121},
    {"N91", "-", kNone, ""},
    {"pmMinimize", "최소화", kNone, "", &EditorMenu::MenuParts::pmMinimize},
};

constexpr const char* kSuggestionItems[] = {"pmSuggestion1", "pmSuggestion2", "pmSuggestion3", "pmSuggestion4",
                                            "pmSuggestion5"};

constexpr const char* kLetterItems[] = {"N4",  "N7", "N8",  "N9",  "N10", "N11", "N12", "N13", "N60",
                                        "N61", "N6", "N14", "N15", "N16", "N17", "N18", "N19", "N20"};

}  // namespace

EditorMenu::EditorMenu(QWidget* parent) : MultiColumnMenu(parent)
{
    setObjectName(QStringLiteral("PopupMenuEditor"));
    for (const ItemSpec& entry : kItems) {
        const QString caption = QString::fromUtf8(entry.caption);
        QAction* item = caption == QLatin1String("-") ? AddSeparator(entry.name, entry.columnBreak)
                                                      : AddItem(entry.name, caption, entry.columnBreak,
                                                                QKeySequence(QString::fromLatin1(entry.shortcut)));
        if (entry.part) items_.*entry.part = item;
    }
    for (const char* name : kSuggestionItems) items_.suggestions << Item(name);
    SetSpellingItems({});
    items_.pmMagfyTextarea->setCheckable(true);
    items_.pmTransparently->setCheckable(true);
}

QList<QAction*> EditorMenu::LetterItems() const
{
    QList<QAction*> items;
    for (const char* name : kLetterItems) items << Item(name);
    return items;
}

void EditorMenu::SetSpellingItems(const QStringList& suggestions, bool unknownWord)
{
    for (int i = 0; i < items_.suggestions.size(); ++i) {
        items_.suggestions[i]->setText(i < suggestions.size() ? suggestions[i] : QString());
        items_.suggestions[i]->setVisible(i < suggestions.size());
    }
    items_.pmAddToDictionary->setVisible(unknownWord);
    items_.pmSpellingLine->setVisible(unknownWord);
}
