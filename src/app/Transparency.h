#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// Semi-transparency of the main window. Its menu items (one in the main menu,
// one in the editor's menu) are marks of the one state: whichever is used,
// all of them show the same mark afterwards.
class Transparency : public QObject {
    Q_OBJECT
public:
    explicit Transparency(QWidget* window);

    // A menu item that shows the state; its click is wired to one of the slots.
    void AddMark(QAction* mark);
    bool IsOn() const { return on_; }

    static constexpr int kOpacity = 190;  // of 255

public slots:
    void pmTransparentlyClick();
    void pmTransparentlyTwoClick();

private:
    void Toggle();

    QWidget* window_;
    QList<QPointer<QAction>> marks_;
    bool on_ = false;
};
