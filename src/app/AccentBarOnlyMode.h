#pragma once

#include <QObject>

class QAction;
class QWidget;
class WindowPlacement;

// Shrinks the main window to its bar of accent letters and back. The mark of
// pmShowOnlyLeftAcentos is the mode; pmDirectInputMode's mark decides the
// width the window returns to.
class AccentBarOnlyMode : public QObject {
    Q_OBJECT
public:
    AccentBarOnlyMode(QWidget* window, WindowPlacement& placement, QAction* pmShowOnlyLeftAcentos,
                      QAction* pmDirectInputMode);

    bool IsOn() const { return on_; }

    static constexpr int kBarWidth = 90;
    static constexpr int kFullWidth = 1000;
    static constexpr int kDirectInputWidth = 535;

public slots:
    void pmShowOnlyLeftAcentosClick();

private:
    void SwitchOn();
    void SwitchOff();
    void SetPartsVisible(bool visible);

    QWidget* window_;
    WindowPlacement& placement_;
    QAction* mark_;
    QAction* directInputMark_;
    bool on_ = false;
};
