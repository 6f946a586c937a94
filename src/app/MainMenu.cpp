#include "app/MainMenu.h"

#include "app/MenuPictures.h"

namespace {

struct ItemSpec {
    const char* name;
    const char* caption;  // "-" is a separator line
    bool checkable;
};

constexpr ItemSpec kItems[] = {
    {"N56", "최소화", false},
    {"N99", "-", false},
    {"pmPositionToRight", "오른쪽 가장자리로 이동하기", false},
    {"pmPositionToLeft", "왼쪽 가장자리로 이동하기", false},
    {"N69", "화면 가운데로 이동하기", false},
    {"N64", "-", false},
    {"pmShowOnlyLeftAcentos", "왼쪽 악센트 BAR만 보기", true},
    {"N65", "-", false},
    {"pmTransparentlyTwo", "반투명하게", true},
    {"N67", "-", false},
    {"N102", "포르투갈어 쓰기", false},
    {"N103", "한글 발음", false},
    {"N62", "특수문자", false},
    {"N70", "-", false},
    {"pmDirectInputMode", "외부 프로그램으로 바로 넣기", true},
    {"N101", "-", false},
    {"Tavorin1", "이 프로그램에 대하여", false},
    {"N111", "새 버전 확인하러 가기", false},
    {"pmProjectAmbro", "<Ambro 프로젝트>에 대하여", false},
    {"N127", "트위터로 소식 받기", false},
    {"N109", "Velmora <포르투갈어 번역 사전> 앱 설치하기", false},
    {"N01", "-", false},
    {"N100", "프로그램 종료", false},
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
    }
}

QAction* MainMenu::Item(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}
