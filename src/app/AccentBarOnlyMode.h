#pragma once

#include <QObject>

#include <vector>

class QAction;
class QWidget;
class WindowPlacement;

// Shrinks the main window to its bar of accent letters and back. The mark of
// pmShowOnlyLeftAcentos is the mode; pmDirectInputMode's mark decides the
// width the window returns to.
class AccentBarOnlyMode : public QObject {
    Q_OBJECT
public:
    // `besideTheBar` are hidden in this order and shown again in the reverse one.
    AccentBarOnlyMode(QWidget* window, WindowPlacement& placement, QAction* pmShowOnlyLeftAcentos,
                      QAction* pmDirectInputMode, std::vector<QWidget*> besideTheBar);

    bool IsOn() const { return on_; }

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
    std::vector<QWidget*> besideTheBar_;
    bool on_ = false;
};
