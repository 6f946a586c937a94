#include "app/AboutCommand.h"

#include <QDialog>

#include "app/TfrmSobreTavorin.h"
#include "app/WindowGeometry.h"
#include "common/seams/ScreenService.h"
#include "platform/Shell.h"

AboutCommand::AboutCommand(TfrmSobreTavorin* about, ScreenService& screen, QObject* parent)
    : QObject(parent)
    , about_(about)
    , screen_(screen)
    , runModal_([](QDialog& dialog) { dialog.exec(); })
{
    setObjectName(QStringLiteral("AboutCommand"));
}

void AboutCommand::Tavorin1Click()
{
    about_->SetAboutVersionText(QString::fromStdU16String(platform::GetVersionText()));
    const QRect screen = screen_.PrimaryScreenGeometry();
    const QRect frame = about_->frameGeometry();
    const auto at = app::CentredPosition({screen.left(), screen.top(), screen.width(), screen.height()},
                                         {frame.width(), frame.height()});
    about_->move(at.left, at.top);
    runModal_(*about_);
}
