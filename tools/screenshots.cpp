// Renders each page of the main window to a PNG for the user guide, with a
// little sample content, through the same scripted services the tests use.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "app/MainMenu.h"
#include "app/TfrmTavorin.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

namespace {

// The image format follows from the suffix of name, so each caller passes a file name ending in
// ".png".
void Save(QWidget& window, const QString& folder, const char* name)
{
    // Page switches and text changes leave layout and paint events queued; handling them first
    // lets the grab show the new state.
    QApplication::processEvents();
    window.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Without an argument the folder is relative to the current working directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(folder);

    // dir and fakes are declared before the window, so they are destroyed after it and outlast its
    // use of them.
    TempDir dir;
    dir.Write("tavorin_memo.ini",
              "\xEF\xBB\xBFObrigado!\r\nBom dia, tudo bem?\r\n"
              "\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94\r\n");
    dir.Write("tavorin_pronunciation.ini",
              "<1>&#49324;&#46993;</1><2>&#91;&#115;&#104;&#97;&#46;&#108;&#97;&#109;&#93;</2>\r\n");
    dir.Write("tavorin_apps.ini", "gedit\r\nlibreoffice\r\nfirefox\r\n");
    FakeServices fakes;
    TfrmTavorin window(fakes.services, QString::fromStdString(dir.path().string()));
    window.show();
    // False means the window was not exposed before the timeout; the run then ends with 1 and no
    // images.
    if (!QTest::qWaitForWindowExposed(&window)) return 1;

    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    memo->setFocus();
    // Sent as single key events, so the editor's own key handling runs, which setting the text
    // would bypass.
    QTest::keyClicks(memo, QStringLiteral("Informacao: c,a~o, voce, nao. Ate' logo!"));
    Save(window, folder, "editor.png");

    // Pages are chosen by zero-based position, so reordering the tabs would put the wrong page
    // under a file name.
    pages->setCurrentIndex(1);
    window.findChild<QLineEdit*>(QStringLiteral("edCoreano"))->setText(QStringLiteral("안녕하세요"));
    Save(window, folder, "pronunciation.png");

    pages->setCurrentIndex(2);
    Save(window, folder, "special-characters.png");

    window.findChild<MainMenu*>(QStringLiteral("pmMain"))->Item("pmDirectInputMode")->trigger();
    Save(window, folder, "direct-input.png");
    return 0;
}
