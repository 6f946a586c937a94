#include "portuguese/EditorPage.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

#include "common/TavorinState.h"
#include "common/seams/Services.h"
#include "portuguese/AccentPanel.h"
#include "portuguese/AccentRules.h"
#include "portuguese/CapitalMode.h"
#include "portuguese/DottedFrame.h"
#include "portuguese/EdgeAnchors.h"
#include "portuguese/EditorArea.h"
#include "portuguese/EditorCommands.h"
#include "portuguese/EditorMenu.h"
#include "portuguese/IncrementalComposer.h"
#include "portuguese/PortugueseEditor.h"

namespace {

// The page as designed; the panel, the frame and the editor keep their
// distances to its edges as it resizes.
constexpr QSize kDesignSize(777, 380);
constexpr QRect kFrameRect(8, 162, 761, 208);
constexpr QRect kEditorRect(18, 178, 741, 178);

}  // namespace

EditorPage::EditorPage(PageContext context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("TabSheet1"));
    panel_ = new AccentPanel(this);
    frame_ = new DottedFrame(this);
    frame_->setObjectName(QStringLiteral("shpText"));
    memo_ = new PortugueseEditor(context_.services.clipboard, context_.services.messages, this);
    menu_ = new EditorMenu(this);
    memo_->SetShortcutMenu(menu_);
    composer_ = new IncrementalComposer(*memo_);
    capitals_ = new CapitalMode(context_.state.AccentLetters, this);
    capitals_->AttachPanel(panel_->sbtnCap(), panel_->LetterButtons());
    commands_ = new EditorCommands(context_.services, *memo_, *composer_, this);
    commands_->ConnectMenu(*menu_);
    commands_->ConnectButtons(*panel_);
    PlaceAsDesigned();

    // A loaded text is shown composed: composing it in the document would lay
    // out every changed line a second time, a long line for seconds.
    memo_->SetLoadFilter([this](std::u16string& text) {
        if (panel_->ckbAutoAcentos()->isChecked()) portuguese::ComposeUntilStable(text);
    });
    connect(memo_->document(), &QTextDocument::contentsChange, this, &EditorPage::MirrorChange);
    connect(memo_, &QPlainTextEdit::textChanged, this, &EditorPage::Memo1Change);
    connect(memo_, &PortugueseEditor::UndoRequested, this, &EditorPage::UndoOrRedo);
    connect(memo_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->Popup(memo_->viewport()->mapToGlobal(at)); });
    for (QToolButton* button : panel_->InsertingButtons()) {
        connect(button, &QToolButton::clicked, this, [this, button] { sbtnA1Click(button); });
    }
    connect(panel_->ckbAutoAcentos(), &QCheckBox::toggled, this, &EditorPage::ckbAutoAcentosClick);
    connect(panel_->ckbAutoCopyMemo(), &QCheckBox::toggled, this, &EditorPage::ckbAutoCopyMemoClick);
    connect(commands_, &EditorCommands::FilePanelTextChanged, this, &EditorPage::FilePanelTextChanged);
}

void EditorPage::PlaceAsDesigned()
{
    resize(kDesignSize);
    panel_->setGeometry(0, 0, kDesignSize.width(), AccentPanel::kHeight);
    frame_->setGeometry(kFrameRect);
    memo_->setGeometry(kEditorRect);
    auto* anchors = new EdgeAnchors(*this);
    anchors->Anchor(panel_, false);
    anchors->Anchor(frame_, true);
    anchors->Anchor(memo_, true);
}

QSize EditorPage::minimumSizeHint() const
{
    return {panel_->minimumSizeHint().width(), 0};
}

QPlainTextEdit* EditorPage::Memo1() const
{
    return memo_;
}

void EditorPage::SetDirectInputControlsVisible(bool visible)
{
    menu_->Parts().pmPasteToOtherAppEditor->setVisible(visible);
    menu_->Parts().pmPasteToOtherAppEditorLine->setVisible(visible);
}

void EditorPage::SetEnlarged(bool enlarged)
{
    const portuguese::EditorAreaLayout area = portuguese::EditorArea(PageControlHeight(), enlarged);
    if (enlarged) panel_->hide();
    frame_->setGeometry(frame_->x(), area.frameTop, frame_->width(), area.frameHeight);
    memo_->setGeometry(memo_->x(), area.editorTop, memo_->width(), area.editorHeight);
    if (!enlarged) panel_->show();
}

// The layout is measured on the tabbed pages holding this one, as designed.
int EditorPage::PageControlHeight() const
{
    for (const QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        if (const auto* pages = qobject_cast<const QTabWidget*>(above)) return pages->height();
    }
    return height();
}

void EditorPage::SetFlashWait(TextFlash::Wait wait)
{
    commands_->Flash().SetWait(std::move(wait));
}

void EditorPage::Memo1Change()
{
    // The composition's own edit, a step of undo or redo, or an edit step that
    // changed nothing.
    if (composer_->Applying() || replaying_ || !composer_->TakeChange()) return;
    if (panel_->ckbAutoAcentos()->isChecked()) composer_->ComposeChanges();
    else composer_->ForgetChanges();
    if (panel_->ckbAutoCopyMemo()->isChecked()) {
        if (mirror_.size() != static_cast<std::size_t>(memo_->document()->characterCount() - 1)) MirrorWholeText();
        if (!mirror_.IsBlank())
            context_.services.clipboard.OfferText([copy = mirror_.Share()] { return PieceText::Render(copy); });
    }
}

void EditorPage::MirrorChange(int position, int removed, int added)
{
    // Qt may report a change wider than it was (the whole text when it is
    // replaced, the final paragraph break with it); a long or doubtful one
    // is read whole.
    constexpr int kLongChange = 64 * 1024;
    const auto length = static_cast<std::size_t>(memo_->document()->characterCount() - 1);
    if (position < 0 || removed < 0 || added < 0 || added > kLongChange
        || static_cast<std::size_t>(position) + static_cast<std::size_t>(removed) > mirror_.size()
        || mirror_.size() - static_cast<std::size_t>(removed) + static_cast<std::size_t>(added) != length) {
        MirrorWholeText();
        return;
    }
    QTextCursor cursor(memo_->document());
    cursor.setPosition(position);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    std::u16string inserted = cursor.selectedText().toStdU16String();
    std::replace(inserted.begin(), inserted.end(), static_cast<char16_t>(QChar::ParagraphSeparator), u'\n');
    mirror_.Replace(static_cast<std::size_t>(position), static_cast<std::size_t>(removed), inserted);
}

void EditorPage::MirrorWholeText()
{
    mirror_.Assign(memo_->WholeText());
}

void EditorPage::UndoOrRedo(bool redo)
{
    const QTextDocument* document = memo_->document();
    const auto step = [&] { redo ? memo_->redo() : memo_->undo(); };
    replaying_ = true;
    step();
    // A composition is an undo step of its own after the change it composed:
    // when undoing it brings back uncomposed text, the change goes too, and
    // redoing the change brings its composition back.
    if (panel_->ckbAutoAcentos()->isChecked() && composer_->WouldCompose()
        && (redo ? document->isRedoAvailable() : document->isUndoAvailable())) {
        step();
    }
    replaying_ = false;
    Memo1Change();
}

void EditorPage::InsertAtCaret(const QString& s)
{
    memo_->InsertAtCaret(s);
}

void EditorPage::sbtnA1Click(QObject* sender)
{
    if (auto* button = qobject_cast<QAbstractButton*>(sender)) InsertAtCaret(button->text());
}

void EditorPage::ckbAutoAcentosClick()
{
    panel_->sbtnCorrigirAcentos()->setEnabled(!panel_->ckbAutoAcentos()->isChecked());
}

void EditorPage::ckbAutoCopyMemoClick()
{
    // The box is read at every change; ticking it copies nothing yet.
}
