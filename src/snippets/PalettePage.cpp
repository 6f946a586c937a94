#include "snippets/PalettePage.h"

PalettePage::PalettePage(PageContext context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("이모티콘"));
}
