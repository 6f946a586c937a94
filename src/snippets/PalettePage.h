#pragma once

#include <QWidget>

#include "common/PageContext.h"

class QListWidget;

// Page 2, "특수문자": special characters and emoticons, copied with a click or
// a double-click, or delivered into the target program in direct-input mode.
class PalettePage : public QWidget {
    Q_OBJECT
public:
    PalettePage(PageContext context, QWidget* parent = nullptr);

public slots:
    void sbtnSpecialCharClick(const QString& caption);
    void ListBoxEmoticonsOneDblClick();
    void ListBoxEmoticonsTwoDblClick();
    void ListBoxNumbersDblClick();
    void ListBoxMathDblClick();
    void ListBoxArrowsDblClick();
    void ListBoxLinesDblClick();
    void ListBoxShapesDblClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The 84 buttons and seven lists are made when the page is first shown:
    // the program starts on another page, and most runs never come here.
    void Build();
    void FitListsToHeight();
    void BuildButtons();
    void BuildLists();
    void DeliverSelectedEntry(QListWidget* list);

    PageContext context_;
    QList<QListWidget*> lists_;
    bool built_ = false;
};
