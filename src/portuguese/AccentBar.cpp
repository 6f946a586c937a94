#include "portuguese/AccentBar.h"

#include <QCheckBox>
#include <QVBoxLayout>

AccentBar::AccentBar(PageContext context, QWidget* parent) : QFrame(parent), context_(context)
{
    setObjectName(QStringLiteral("PanelLeft"));
    setFixedWidth(70);
    alwaysOnTop_ = new QCheckBox(QStringLiteral(" "), this);
    alwaysOnTop_->setObjectName(QStringLiteral("ckbAlwaysOnTop"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(alwaysOnTop_);
}

void AccentBar::SetDirectInputControlsVisible(bool /*visible*/)
{
}
