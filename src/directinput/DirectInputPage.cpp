#include "directinput/DirectInputPage.h"

DirectInputPage::DirectInputPage(PageContext context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("TabSheet4"));
}

void DirectInputPage::ReloadAppList()
{
}
