#include <QAction>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/MainMenu.h"
#include "app/MakerLabel.h"
#include "app/StatusBar.h"
#include "support/WindowFixture.h"

namespace {

class MainMenuCommands : public WindowFixture {
protected:
    MainMenu* Menu() const { return window->findChild<MainMenu*>("pmMain"); }
};

// The window wires the typed parts: each must be the item its name says.
TEST(MainMenuParts, EachPartIsTheItemOfItsName)
{
    MainMenu menu;
    const MainMenu::MenuParts& parts = menu.Parts();
    const std::pair<const char*, QAction*> cases[] = {
        {"N56", parts.N56},
        {"pmPositionToRight", parts.pmPositionToRight},
        {"pmPositionToLeft", parts.pmPositionToLeft},
        {"N69", parts.N69},
        {"pmShowOnlyLeftAcentos", parts.pmShowOnlyLeftAcentos},
        {"pmTransparentlyTwo", parts.pmTransparentlyTwo},
        {"N102", parts.N102},
        {"N103", parts.N103},
        {"N62", parts.N62},
        {"pmDirectInputMode", parts.pmDirectInputMode},
        {"Tavorin1", parts.Tavorin1},
        {"N111", parts.N111},
        {"pmProjectAmbro", parts.pmProjectAmbro},
        {"N127", parts.N127},
        {"N109", parts.N109},
        {"N100", parts.N100},
    };
    for (const auto& [name, part] : cases) {
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part->objectName(), QString::fromLatin1(name));
    }
}

TEST_F(MainMenuCommands, HoldsItsItemsInOrderWithPicturesOnSix)
{
    CreateAndShow();
    struct Expected {
        const char* name;
        const char* caption;
    };
    const Expected items[] = {
        {"N56", "최소화"},
        {"N99", ""},
        {"pmPositionToRight", "오른쪽 가장자리로 이동하기"},
        {"pmPositionToLeft", "왼쪽 가장자리로 이동하기"},
        {"N69", "화면 가운데로 이동하기"},
        {"N64", ""},
        {"pmShowOnlyLeftAcentos", "왼쪽 악센트 BAR만 보기"},
        {"N65", ""},
        {"pmTransparentlyTwo", "반투명하게"},
        {"N67", ""},
        {"N102", "포르투갈어 쓰기"},
        {"N103", "한글 발음"},
        {"N62", "특수문자"},
        {"N70", ""},
        {"pmDirectInputMode", "외부 프로그램으로 바로 넣기"},
        {"N101", ""},
        {"Tavorin1", "이 프로그램에 대하여"},
        {"N111", "새 버전 확인하러 가기"},
        {"pmProjectAmbro", "<Ambro 프로젝트>에 대하여"},
        {"N127", "트위터로 소식 받기"},
        {"N109", "Velmora <포르투갈어 번역 사전> 앱 설치하기"},
        {"N01", ""},
        {"N100", "프로그램 종료"},
    };
    const QList<QAction*> actions = Menu()->actions();
    ASSERT_EQ(actions.size(), 23);
    const QStringList withPictures = {"pmPositionToRight", "pmPositionToLeft", "N69", "N102", "N103", "N62"};
    for (int i = 0; i < 23; ++i) {
        const QString name = QString::fromLatin1(items[i].name);
        SCOPED_TRACE(items[i].name);
        EXPECT_EQ(actions[i]->objectName(), name);
        EXPECT_EQ(actions[i]->isSeparator(), items[i].caption[0] == '\0');
        if (!actions[i]->isSeparator()) { EXPECT_EQ(actions[i]->text(), QString::fromUtf8(items[i].caption)); }
        EXPECT_EQ(actions[i]->isCheckable(),
                  name == "pmShowOnlyLeftAcentos" || name == "pmTransparentlyTwo" || name == "pmDirectInputMode");
        EXPECT_EQ(!actions[i]->icon().isNull(), withPictures.contains(name));
    }
}

TEST_F(MainMenuCommands, OpensOverTheWindowAndOverTheAccentBar)
{
    TfrmTavorin& w = CreateAndShow();
    for (QWidget* owner : {static_cast<QWidget*>(&w), Find<QWidget>("PanelLeft")}) {
        SCOPED_TRACE(owner->objectName().toStdString());
        emit owner->customContextMenuRequested(QPoint(5, 5));
        EXPECT_TRUE(Menu()->isVisible());
        Menu()->hide();
    }
}

TEST_F(MainMenuCommands, PageCommandsDoWhatATabClickDoes)
{
    TfrmTavorin& w = CreateAndShow();
    auto* pages = Find<QTabWidget>("PageControl1");
    auto* status = Find<StatusBar>("StatusBar1");

    Menu()->Item("N103")->trigger();
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(w.focusWidget(), Find<QLineEdit>("edCoreano"));
    EXPECT_EQ(status->PanelText(1), QStringLiteral("한글을 입력하면 브라질어로 발음 기호를 만들어 줍니다."));

    Menu()->Item("N62")->trigger();
    EXPECT_EQ(pages->currentIndex(), 2);
    EXPECT_EQ(status->PanelText(1),
              QStringLiteral("특수문자, 이모티콘을 쉽게 복사하세요. 상자 안의 내용은 더블클릭하여 복사합니다."));

    Menu()->Item("N102")->trigger();
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(w.focusWidget(), Find<QPlainTextEdit>("Memo1"));
    EXPECT_EQ(
        status->PanelText(1),
        QStringLiteral(
            "모음 (앞)뒤에 악센트 기호를 쓰면, 자동으로 악센트 모음으로 바뀝니다.  보기) c,a~o ☞ ção  /  'a  ☞ à"));

    // A tab click runs the same steps; page 3 shows its own hint.
    pages->setTabVisible(3, true);
    pages->setCurrentIndex(3);
    EXPECT_EQ(status->PanelText(1),
              QStringLiteral("문자, 텍스트, 발음, 보관함의 내용을 선택한 어플리케이션으로 바로 붙여 넣습니다."));
}

TEST_F(MainMenuCommands, OutsideLinksOpenFixedSecureAddresses)
{
    CreateAndShow();
    for (const char* item : {"N111", "pmProjectAmbro", "N127", "N109"}) Menu()->Item(item)->trigger();
    auto* maker = Find<MakerLabel>("lbKestrune");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), maker->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), maker->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(maker, &press);
    QApplication::sendEvent(maker, &release);

    ASSERT_EQ(fakes.shell.calls.size(), 5u);
    QStringList addresses;
    for (const FakeShell::Call& call : fakes.shell.calls) {
        EXPECT_TRUE(call.target.startsWith(QStringLiteral("https://"))) << call.target.toStdString();
        EXPECT_TRUE(call.parameters.isEmpty());
        addresses << call.target;
    }
    addresses.removeDuplicates();
    EXPECT_EQ(addresses.size(), 5);
    EXPECT_TRUE(fakes.shell.calls[2].target.contains(QStringLiteral("twitter.com")));
    EXPECT_TRUE(fakes.shell.calls[3].target.startsWith(QStringLiteral("https://play.google.com/")));
}

TEST_F(MainMenuCommands, TheMakersNameLightsUpUnderThePointer)
{
    CreateAndShow();
    auto* maker = Find<MakerLabel>("lbKestrune");
    const QColor normal = QApplication::palette().color(QPalette::WindowText);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), maker->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(maker, &enter);
    EXPECT_EQ(maker->palette().color(QPalette::WindowText), QColor(18, 158, 211));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(maker, &leave);
    EXPECT_EQ(maker->palette().color(QPalette::WindowText), normal);
    EXPECT_EQ(maker->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(fakes.shell.calls.empty()) << "hovering opens nothing";
}

}  // namespace
