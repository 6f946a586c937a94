#include "app/EnlargedEditor.h"

#include <QAction>
#include <QWidget>

#include "app/WindowGeometry.h"
#include "app/WindowParts.h"

namespace {

void SetTopAndHeight(QWidget* widget, int top, int height)
{
    if (widget) widget->setGeometry(widget->x(), top, widget->width(), height);
}

}  // namespace

EnlargedEditor::EnlargedEditor(QWidget* window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("EnlargedEditor"));
}

void EnlargedEditor::pmMagfyTextareaClick()
{
    // Our own flag, not the mark: a menu click has already flipped the mark.
    on_ = !on_;
    if (auto* mark = FindWindowPart<QAction>(window_, "pmMagfyTextarea")) mark->setChecked(on_);

    const auto* pages = FindWindowPart<QWidget>(window_, "PageControl1");
    auto* panelAccent = FindWindowPart<QWidget>(window_, "panelAccent");
    if (!pages) return;
    const placement::EditorAreaLayout area = placement::EditorArea(pages->height(), on_);
    if (on_ && panelAccent) panelAccent->hide();
    SetTopAndHeight(FindWindowPart<QWidget>(window_, "shpText"), area.frameTop, area.frameHeight);
    SetTopAndHeight(FindWindowPart<QWidget>(window_, "Memo1"), area.editorTop, area.editorHeight);
    if (!on_ && panelAccent) panelAccent->show();
}
