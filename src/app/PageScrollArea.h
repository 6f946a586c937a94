#pragma once

#include <QScrollArea>

// A page in a scroll area of its own: in a narrow window it keeps its
// controls' sizes and scrolls rather than squeezing their captions. The page
// goes in when the area is first shown, since putting it in measures every
// caption on it, which a page not yet looked at need not cost at start-up.
class PageScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // Takes `page` as its child.
    explicit PageScrollArea(QWidget* page, QWidget* parent = nullptr);

    QWidget* Page() const { return page_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* page_;
};
