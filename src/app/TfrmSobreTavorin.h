#pragma once

#include <QDialog>

class QLabel;

// The About window: created hidden at start, shown modally on request.
class TfrmSobreTavorin : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSobreTavorin(QWidget* parent = nullptr);

    // Set by the About command before the window is shown.
    void SetAboutVersionText(const QString& text) { aboutVersionText_ = text; }

public slots:
    void FormActivate();
    void Button1Click();

protected:
    bool event(QEvent* event) override;

private:
    QString aboutVersionText_;
    QLabel* lbVersion_ = nullptr;
};
