#pragma once

#include <QObject>

#include <functional>

class QTabWidget;
class QWidget;
class StatusBar;

// The tabbed pages: the hint of the active page in the status bar, the focus
// on its input, and the main menu's commands that show a page.
class PageCommands : public QObject {
    Q_OBJECT
public:
    // `accentBarOnly` tells whether the window is reduced to its accent bar.
    PageCommands(QWidget* window, QTabWidget* pages, StatusBar* statusBar, std::function<bool()> accentBarOnly);

    static QString Hint(int page);

public slots:
    void PageControl1Change();
    void N102Click();
    void N103Click();
    void N62Click();

private:
    void ShowPage(int page);

    QWidget* window_;
    QTabWidget* pages_;
    StatusBar* statusBar_;
    std::function<bool()> accentBarOnly_;
    bool showingPage_ = false;
};
