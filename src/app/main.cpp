#include <QApplication>

#include <csignal>

#include "app/TfrmTavorin.h"
#include "app/seams/QtServices.h"
#include "platform/SingleInstance.h"
#include "util/kestrune.h"

int main(int argc, char* argv[])
{
    // A second copy ends before it creates anything: no window, no message.
    const std::unique_ptr<SingleInstance> instance = SingleInstance::Acquire("mutextavorin");
    if (!instance) return 0;

#ifdef SIGXFSZ
    // A file-size limit must fail the write, not kill the program mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavorin"));

    QtServices services;
    TfrmTavorin window(services.services(), QString::fromStdU16String(kestrune::GetAppDir()));
    services.SetDialogParent(&window);
    window.show();
    return app.exec();
}
