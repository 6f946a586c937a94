#include "hangul/PronunciationPage.h"

#include <QLineEdit>
#include <QVBoxLayout>

PronunciationPage::PronunciationPage(PageContext context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("TabSheet2"));
    edCoreano_ = new QLineEdit(this);
    edCoreano_->setObjectName(QStringLiteral("edCoreano"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edCoreano_);
    layout->addStretch();
}

void PronunciationPage::LoadPronunciationList()
{
}

void PronunciationPage::SavePronunciationList()
{
}

void PronunciationPage::SetDirectInputControlsVisible(bool /*visible*/)
{
}
