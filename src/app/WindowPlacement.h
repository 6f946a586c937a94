#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <optional>

class QCheckBox;
class QWidget;
class ScreenService;

// Moves the main window: docking at the screen's right or left edge, centring,
// snapping to the edges after the user moves it, minimising, staying on top.
// Positions are those of the outer frame on the primary screen.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    // `accentBarOnly` tells whether the window is reduced to its accent bar;
    // `ckbAlwaysOnTop` whether the window stays on top.
    WindowPlacement(QWidget* window, ScreenService& screen, const QCheckBox* ckbAlwaysOnTop,
                    std::function<bool()> accentBarOnly);

    // Our own moves and restyles; snapping leaves their results alone.
    void MoveTo(int left, int top);
    void ChangeWindowFlags(Qt::WindowFlags flags);

    static constexpr int kSnapDelayMs = 150;

public slots:
    void pmPositionToRightClick();
    void pmPositionToLeftClick();
    void N69Click();
    void N56Click();
    void pmMinimizeClick();
    void ckbAlwaysOnTopClick();
    void ApplyAlwaysOnTop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SnapToScreenEdges();

private:
    QWidget* window_;
    ScreenService& screen_;
    const QCheckBox* ckbAlwaysOnTop_;
    std::function<bool()> accentBarOnly_;
    int placing_ = 0;
    // Where we last put the window: the system may report that move back later.
    std::optional<QPoint> placed_;
    QTimer snapTimer_;
};
