#pragma once

#include <QObject>

class QWidget;

// The enlarged editor area: the accent panel of the first tab steps aside and
// the editor with its dotted frame grows upwards; their bottoms stay put.
// The parts belong to the editor page and are found by name when used.
class EnlargedEditor : public QObject {
    Q_OBJECT
public:
    explicit EnlargedEditor(QWidget* window);

    bool IsOn() const { return on_; }

public slots:
    void pmMagfyTextareaClick();

private:
    QWidget* window_;
    bool on_ = false;
};
