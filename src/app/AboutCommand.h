#pragma once

#include <QObject>

#include <functional>

class QDialog;
class ScreenService;
class TfrmSobreTavorin;

// "이 프로그램에 대하여": the About window, shown modally with the version.
class AboutCommand : public QObject {
    Q_OBJECT
public:
    // `about` gives the About window, made when first asked for.
    AboutCommand(std::function<TfrmSobreTavorin*()> about, ScreenService& screen, QObject* parent = nullptr);

    // How the About window is run until it closes; the program runs it as a
    // modal window. Tests put something here that does not wait for a user.
    using ModalRunner = std::function<void(QDialog&)>;
    void SetModalRunner(ModalRunner runner) { runModal_ = std::move(runner); }

public slots:
    void Tavorin1Click();

private:
    std::function<TfrmSobreTavorin*()> about_;
    ScreenService& screen_;
    ModalRunner runModal_;
};
