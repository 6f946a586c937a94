#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <filesystem>

#include "app/DataFolder.h"
#include "app/FontEquivalents.h"
#include "app/KoreanTranslations.h"
#include "app/TfrmTavorin.h"
#include "common/Logging.h"
#include "common/seams/QtServices.h"
#include "dictionary/LanguageData.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "util/FileIo.h"

int main(int argc, char* argv[])
{
    // A second copy ends before it creates anything: no window, no message.
    const std::unique_ptr<SingleInstance> instance = SingleInstance::Acquire("mutextavorin");
    if (!instance) return 0;

#ifdef SIGXFSZ
    // A file-size limit must fail the write, not kill the program mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    // Logout, shutdown or `kill` end the program as closing its window does, so
    // the data files are saved; watched from the start, handled once the loop runs.
    const int signalPipe = WatchTerminationSignals();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavorin"));
    RoutePlatformDiagnostics();
    InstallKoreanTranslations(app);
    UseInstalledEquivalentsOfWindowsFonts();

    QtServices services;
    // Watched before the window exists: creating it may already show a message
    // box (a data file missing or unreadable), whose loop must end too.
    TfrmTavorin* mainWindow = nullptr;
    bool ending = false;
    if (signalPipe >= 0) {
        auto* notifier = new QSocketNotifier(signalPipe, QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [&services, &mainWindow, &ending, notifier] {
            notifier->setEnabled(false);
            ending = true;
            // A save that fails now must not wait for a click that never comes.
            services.SetUnattended();
            if (mainWindow) mainWindow->close();
            // Also ends any modal box that was open: the session is going away.
            QCoreApplication::exit(0);
        });
    }

    const std::filesystem::path programFolder(platform::GetAppDir());
    // The dictionary beside the program is found from here too.
    dictionary::SetProgramFolder(programFolder);
    const PreparedDataFolder dataFolder = PrepareDataFolder(programFolder);
    if (const std::string notice = DataFolderNotice(dataFolder); !notice.empty())
        services.services().messages.Information(QString::fromStdString(notice));
    TfrmTavorin window(services.services(), QString::fromStdU16String(fileio::Utf16FromPath(dataFolder.folder)));
    window.State().DataFilesReadOnly = dataFolder.nowhereToSave;
    mainWindow = &window;
    services.SetDialogParent(&window);
    window.show();
    if (ending) {
        // Ended while the window was being created: the first showing has
        // applied the stored choices, so the save keeps them.
        window.close();
        return 0;
    }
    return app.exec();
}
