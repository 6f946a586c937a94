#pragma once

#include <QFrame>

#include "app/PageContext.h"

class QCheckBox;

// The narrow bar of accent letters along the window's left edge.
class AccentBar : public QFrame {
    Q_OBJECT
public:
    AccentBar(PageContext context, QWidget* parent = nullptr);

    QCheckBox* ckbAlwaysOnTop() const { return alwaysOnTop_; }
    void SetDirectInputControlsVisible(bool visible);

private:
    PageContext context_;
    QCheckBox* alwaysOnTop_ = nullptr;
};
