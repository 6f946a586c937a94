#pragma once

#include <QWidget>

// A dotted grey rectangle drawn around the editor; it takes no input.
class DottedFrame : public QWidget {
    Q_OBJECT
public:
    explicit DottedFrame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
