#include "snippets/StorageBox.h"

StorageBox::StorageBox(PageContext context, QWidget* parent) : QFrame(parent), context_(context)
{
    setObjectName(QStringLiteral("PanelRight"));
    setFixedWidth(137);
}

void StorageBox::LoadStorageBox()
{
}

void StorageBox::SaveStorageBox()
{
}

void StorageBox::SetDirectInputControlsVisible(bool /*visible*/)
{
}
