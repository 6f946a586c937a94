#include "app/AboutCommand.h"

#include <QDialog>

#include <utility>

#include "app/TfrmSobreTavorin.h"
#include "app/WindowGeometry.h"
#include "common/seams/ScreenService.h"
#include "platform/Shell.h"

AboutCommand::AboutCommand(std::function<TfrmSobreTavorin*()> about, ScreenService& screen, QObject* parent)
    : QObject(parent)
    , about_(std::move(about))
    , screen_(screen)
    , runModal_([](QDialog& dialog) { dialog.exec(); })
{
    setObjectName(QStringLiteral("AboutCommand"));
}

void AboutCommand::Tavorin1Click()
{
    TfrmSobreTavorin* about = about_();
    about->SetAboutVersionText(QString::fromStdU16String(platform::GetVersionText()));
    const QRect screen = screen_.PrimaryScreenGeometry();
    const QRect frame = about->frameGeometry();
    const auto at = app::CentredPosition({screen.left(), screen.top(), screen.width(), screen.height()},
                                         {frame.width(), frame.height()});
    about->move(at.left, at.top);
    runModal_(*about);
}
