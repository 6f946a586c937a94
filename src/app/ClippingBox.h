#pragma once

#include <QWidget>

// Holds one widget at no less than the width it asks for and cuts off at the
// right what does not fit: in a narrow window a row of controls keeps its
// captions whole instead of squeezing them.
class ClippingBox : public QWidget {
    Q_OBJECT
public:
    // Takes `content` as its child.
    explicit ClippingBox(QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceContent();

    QWidget* content_;
};
