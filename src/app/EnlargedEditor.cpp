#include "app/EnlargedEditor.h"

#include <QAction>

#include "portuguese/EditorPage.h"

EnlargedEditor::EnlargedEditor(EditorPage& page, QAction* pmMagfyTextarea, QObject* parent)
    : QObject(parent)
    , page_(page)
    , mark_(pmMagfyTextarea)
{
    setObjectName(QStringLiteral("EnlargedEditor"));
}

void EnlargedEditor::pmMagfyTextareaClick()
{
    // Our own flag, not the mark: a menu click has already flipped the mark.
    on_ = !on_;
    mark_->setChecked(on_);
    page_.SetEnlarged(on_);
}
