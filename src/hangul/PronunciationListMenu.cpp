#include "hangul/PronunciationListMenu.h"

namespace {

struct ItemSpec {
    const char* name;
    const char* caption;  // "-" is a separator line
};

constexpr ItemSpec kItems[] = {
    {"pmCopyHangle", "<한글> 복사"},
    {"pmCopyPronunciation", "<브라질어 발음> 복사"},
    {"pmCopyHangleAndPronunciation", "<한글> <브라질어 발음> 복사"},
    {"N95", "-"},
    {"pmDirectInputPronunciation", "외부 프로그램으로 바로 넣기 (더블 클릭)"},
    {"pmDirectInputPronunciationLine", "-"},
    {"N96", "빼기"},
    {"N97", "-"},
    {"N98", "목록 비우기"},
};

}  // namespace

PronunciationListMenu::PronunciationListMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("pmListPronuncias"));
    for (const ItemSpec& entry : kItems) {
        const QString caption = QString::fromUtf8(entry.caption);
        QAction* action = caption == QLatin1String("-") ? addSeparator() : addAction(caption);
        action->setObjectName(QString::fromLatin1(entry.name));
    }
}

QAction* PronunciationListMenu::Item(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}
