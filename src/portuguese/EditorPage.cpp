#include "portuguese/EditorPage.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

EditorPage::EditorPage(PageContext context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("TabSheet1"));
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
}

void EditorPage::SetDirectInputControlsVisible(bool /*visible*/)
{
}
