#pragma once

#include <QObject>

#include <array>
#include <functional>

#include "common/MainWindowFacts.h"

class QTabWidget;
class QWidget;
class StatusBar;

// The tabbed pages: the hint of the active page in the status bar, the focus
// on its input, and the main menu's commands that show a page.
class PageCommands : public QObject {
    Q_OBJECT
public:
    // The input of each page that takes the focus when the page is shown; null
    // where none does.
    using PageInputs = std::array<QWidget*, common::kPageCount>;

    // `accentBarOnly` tells whether the window is reduced to its accent bar.
    PageCommands(QTabWidget* pages, PageInputs inputs, StatusBar* statusBar, std::function<bool()> accentBarOnly,
                 QObject* parent = nullptr);

    static QString Hint(int page);

public slots:
    void PageControl1Change();
    void N102Click();
    void N103Click();
    void N62Click();

private:
    void ShowPage(int page);

    QTabWidget* pages_;
    PageInputs inputs_;
    StatusBar* statusBar_;
    std::function<bool()> accentBarOnly_;
    bool showingPage_ = false;
};
