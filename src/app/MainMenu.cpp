#include "app/MainMenu.h"

#include "app/MenuPictures.h"

namespace {

struct ItemSpec {
    const char* name;
    const char* caption;  // "-" is a separator line
    bool checkable;
    QAction* MainMenu::MenuParts::*part;  // null for a separator
};

constexpr ItemSpec kItems[] = {
    {"N56", "최소화", false, &MainMenu::MenuParts::N56},
    {"N99", "-", false, nullptr},
    {"pmPositionToRight", "오른쪽 가장자리로 이동하기", false, &MainMenu::MenuParts::pmPositionToRight},
    {"pmPositionToLeft", "왼쪽 가장자리로 이동하기", false, &MainMenu::MenuParts::pmPositionToLeft},
    {"N69", "화면 가운데로 이동하기", false, &MainMenu::MenuParts::N69},
    {"N64", "-", false, nullptr},
    {"pmShowOnlyLeftAcentos", "왼쪽 악센트 BAR만 보기", true, &MainMenu::MenuParts::pmShowOnlyLeftAcentos},
    {"N65", "-", false, nullptr},
    {"pmTransparentlyTwo", "반투명하게", true, &MainMenu::MenuParts::pmTransparentlyTwo},
    {"N67", "-", false, nullptr},
    {"N102", "포르투갈어 쓰기", false, &MainMenu::MenuParts::N102},
    {"N103", "한글 발음", false, &MainMenu::MenuParts::N103},
    {"N62", "특수문자", false, &MainMenu::MenuParts::N62},
    {"N70", "-", false, nullptr},
    {"pmDirectInputMode", "외부 프로그램으로 바로 넣기", true, &MainMenu::MenuParts::pmDirectInputMode},
    {"N101", "-", false, nullptr},
    {"Tavorin1", "이 프로그램에 대하여", false, &MainMenu::MenuParts::Tavorin1},
    {"N111", "새 버전 확인하러 가기", false, &MainMenu::MenuParts::N111},
    {"pmProjectAmbro", "<Ambro 프로젝트>에 대하여", false, &MainMenu::MenuParts::pmProjectAmbro},
    {"N127", "트위터로 소식 받기", false, &MainMenu::MenuParts::N127},
    {"N109", "Velmora <포르투갈어 번역 사전> 앱 설치하기", false, &MainMenu::MenuParts::N109},
    {"N01", "-", false, nullptr},
    {"N100", "프로그램 종료", false, &MainMenu::MenuParts::N100},
};

}  // namespace

MainMenu::MainMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("pmMain"));
    for (const ItemSpec& entry : kItems) {
        const QString caption = QString::fromUtf8(entry.caption);
        QAction* action = caption == QLatin1String("-") ? addSeparator() : addAction(caption);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(entry.checkable);
        action->setIcon(MenuPicture(action->objectName()));
        if (entry.part) items_.*entry.part = action;
    }
}

QAction* MainMenu::Item(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}
