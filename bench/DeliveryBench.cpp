// Time from a click in Tavorin to the text arriving in another program's
// window, beside xdotool doing the same job with the text already on the
// clipboard. Needs an X display with a window manager, and xdotool.
#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/MainMenu.h"
#include "app/TfrmTavorin.h"
#include "common/seams/QtServices.h"
#include "directinput/desktop/TargetProcess.h"
#include "platform/NoWindowSystem.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

namespace {

constexpr int kRounds = 20;
const char* const kTargetTitle = "Tavorin bench target";

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Fail(const char* what, int round)
{
    std::printf("Round %d: %s.\n", round + 1, what);
    return 1;
}

void Report(const char* what, const std::vector<double>& ms)
{
    std::printf("  %-58s median %7.2f ms   (min %.2f, max %.2f)\n", what, Median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("No X display: start one with a window manager (see README) and run again.");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavorin"));

    // The real clipboard and desktop; messages are only recorded, so no box can
    // stop the run (the storage box greets a first start, for one).
    QtServices real;
    FakeServices fakes;
    Services services{fakes.messages,         fakes.inputBox, fakes.fileDialogs,    real.services().clipboard,
                      real.services().screen, fakes.shell,    *fakes.legacyDecoder, real.services().windowSystem};
    WindowSystem* windows = &services.windowSystem;
    if (dynamic_cast<NoWindowSystem*>(windows)) {
        std::puts("The X display cannot be opened.");
        return 2;
    }
    TargetProcess target(QStringLiteral("TavorinBenchTarget"), QString::fromLatin1(kTargetTitle));
    if (!target.Start(*windows)) {
        std::puts("The target program did not start.");
        return 2;
    }

    TempDir dir;
    dir.Write("tavorin_apps.ini", "TavorinBenchTarget\n");
    TfrmTavorin window(services, QString::fromStdString(dir.path().string()));
    window.show();
    window.findChild<MainMenu*>("pmMain")->Item("pmDirectInputMode")->trigger();
    QToolButton* letter = window.findChild<QToolButton*>(QStringLiteral("sbtnA1Side"));
    if (!letter) {
        std::puts("The side bar has no letter buttons.");
        return 2;
    }
    const QString text = letter->text();

    // Each round starts as after a click in our own window: the focus is ours.
    const WindowHandle own = window.winId();
    const auto focusOwnWindow = [&] {
        windows->BringToFront(own);
        return SpinUntil([&] { return windows->HasFocus(own); }, 2000);
    };

    std::vector<double> ours, xdotool;
    for (int round = 0; round < kRounds; ++round) {
        target.Clear();
        if (!focusOwnWindow()) return Fail("our window never took the focus", round);
        QElapsedTimer clock;
        clock.start();
        letter->click();
        if (!target.WaitForText(text)) return Fail("the delivered text never arrived", round);
        ours.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);

        target.Clear();
        QGuiApplication::clipboard()->setText(text);
        if (!focusOwnWindow()) return Fail("our window never took the focus", round);
        QProcess tool;
        clock.restart();
        tool.start(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--name"), QString::fromLatin1(kTargetTitle),
                    QStringLiteral("windowactivate"), QStringLiteral("--sync"), QStringLiteral("key"),
                    QStringLiteral("ctrl+v")});
        if (!target.WaitForText(text)) return Fail("xdotool's paste never arrived (is xdotool installed?)", round);
        xdotool.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        SpinUntil([&] { return tool.state() == QProcess::NotRunning; }, 5000);
    }

    const double ratio = Median(ours) / Median(xdotool);
    std::printf("Delivery into another program's window, %d rounds each, alternating:\n", kRounds);
    Report("Tavorin: click on a side-bar letter to text in the target", ours);
    Report("xdotool search --name ... windowactivate --sync key ctrl+v", xdotool);
    std::printf("  ratio %.2f (target: at most 0.50) %s\n", ratio, ratio <= 0.5 ? "met" : "MISSED");
    return ratio <= 0.5 ? 0 : 1;
}
