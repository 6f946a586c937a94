#include "app/StatusBar.h"

#include <QLabel>

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    // The panels keep their widths and are clipped at the window's right edge,
    // so a long hint never widens the window.
    auto* strip = new QWidget(this);
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const int widths[3] = {70, 600, 700};
    int left = 0;
    int height = 0;
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(strip);
        panels_[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        panels_[i]->setTextFormat(Qt::PlainText);
        panels_[i]->setFrameShape(QFrame::StyledPanel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        height = panels_[i]->sizeHint().height() + 2;
        panels_[i]->setGeometry(left, 0, widths[i] - 2, height);
        left += widths[i];
    }
    strip->setFixedHeight(height);
    addWidget(strip, 1);
}

QString StatusBar::PanelText(int index) const
{
    return panels_[index]->text();
}

void StatusBar::SetPanelText(int index, const QString& text)
{
    panels_[index]->setText(text);
}
