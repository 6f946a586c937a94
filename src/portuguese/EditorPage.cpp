#include "portuguese/EditorPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

#include "common/TavorinState.h"
#include "common/seams/Services.h"
#include "dictionary/AccentLetters.h"
#include "portuguese/AccentDictionary.h"
#include "portuguese/AccentPanel.h"
#include "portuguese/AccentRules.h"
#include "portuguese/CapitalMode.h"
#include "portuguese/DocumentLines.h"
#include "portuguese/DottedFrame.h"
#include "portuguese/EdgeAnchors.h"
#include "portuguese/EditorArea.h"
#include "portuguese/EditorCommands.h"
#include "portuguese/EditorMenu.h"
#include "portuguese/IncrementalComposer.h"
#include "portuguese/PortugueseEditor.h"
#include "portuguese/SpellingHighlighter.h"
#include "portuguese/UserWords.h"
#include "util/Text.h"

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
    connect(memo_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PrepareSpellingItems(at);
        menu_->Popup(memo_->viewport()->mapToGlobal(at));
    });
    for (QToolButton* button : panel_->InsertingButtons()) {
        connect(button, &QToolButton::clicked, this, [this, button] { sbtnA1Click(button); });
    }
    connect(panel_->ckbAutoAcentos(), &QCheckBox::toggled, this, &EditorPage::ckbAutoAcentosClick);
    connect(panel_->ckbAutoCopyMemo(), &QCheckBox::toggled, this, &EditorPage::ckbAutoCopyMemoClick);
    connect(commands_, &EditorCommands::FilePanelTextChanged, this, &EditorPage::FilePanelTextChanged);

    dictionary_ = new AccentDictionary(this);
    connect(panel_->ckbAutoRestore(), &QCheckBox::toggled, this, [this](bool on) {
        if (on) dictionary_->Restorer();  // starts loading
        emit DictionarySettingsChanged();
    });
    connect(panel_->cmbDictionaryLanguage(), &QComboBox::currentIndexChanged, this, [this](int index) {
        highlighter_->SetSpeller(nullptr);  // the old speller goes with its language
        dictionary_->SetLanguage(index == 1 ? dictionary::Language::European : dictionary::Language::Brazilian);
        if (panel_->ckbAutoRestore()->isChecked() || panel_->ckbSpelling()->isChecked()) dictionary_->Restorer();
        emit DictionarySettingsChanged();
    });
    highlighter_ = new SpellingHighlighter(memo_->document());
    connect(panel_->ckbSpelling(), &QCheckBox::toggled, this, [this] {
        UpdateSpelling();
        emit DictionarySettingsChanged();
    });
    for (QAction* suggestion : menu_->Parts().suggestions)
        connect(suggestion, &QAction::triggered, this, [this, suggestion] { ReplaceSpellingWord(suggestion->text()); });
    connect(menu_->Parts().pmAddToDictionary, &QAction::triggered, this, &EditorPage::AddSpellingWordToDictionary);
    connect(menu_->Parts().pmRestoreAccents, &QAction::triggered, this, &EditorPage::pmRestoreAccentsClick);
    connect(dictionary_, &AccentDictionary::Ready, this, &EditorPage::OnDictionaryReady);
}

EditorPage::~EditorPage() = default;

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
    if (restoring_) return;
    if (panel_->ckbAutoAcentos()->isChecked()) composer_->ComposeChanges();
    else composer_->ForgetChanges();
    if (panel_->ckbAutoRestore()->isChecked()) RestoreEndedWord();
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

void EditorPage::RestoreEndedWord()
{
    const QTextCursor caret = memo_->textCursor();
    if (caret.hasSelection()) return;
    const dictionary::AccentRestorer* restorer = dictionary_->Restorer();
    if (!restorer) return;  // still loading: this word goes as typed
    // The key that ended the word is just before the caret; Enter ended the
    // last word of the line before.
    QTextBlock line = caret.block();
    std::size_t end = 0;
    std::u16string text;
    if (caret.positionInBlock() == 0) {
        line = line.previous();
        if (!line.isValid()) return;
        text = LineText(line);
        end = text.size();
        // The line's end is final: no word after it can decide the last one.
        text += u'\n';
    } else {
        text = LineText(line);
        end = static_cast<std::size_t>(caret.positionInBlock()) - 1;
        if (dictionary::IsWordLetter(text[end])) return;
    }
    std::size_t begin = end;
    while (begin > 0 && dictionary::IsWordLetter(text[begin - 1])) --begin;
    const bool enter = caret.positionInBlock() == 0;
    if (begin == end && !enter) return;
    // Enter after a mark or a space ends the line, not a word: the words
    // still waiting are read once more.
    const std::vector<dictionary::TypingRestorer::Change> changes =
        begin == end ? typing_.LineEnded(*restorer, text, static_cast<std::size_t>(line.position()))
                     : typing_.WordEnded(*restorer, text, static_cast<std::size_t>(line.position()), {begin, end});
    if (changes.empty()) return;
    // The same undo step as the key that ended the word. The later word goes
    // first, so the earlier one's place holds.
    QTextCursor edit(memo_->document());
    edit.joinPreviousEditBlock();
    restoring_ = true;
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        edit.setPosition(line.position() + static_cast<int>(change->word.begin));
        edit.setPosition(line.position() + static_cast<int>(change->word.end), QTextCursor::KeepAnchor);
        edit.insertText(QString::fromStdU16String(change->text));
    }
    restoring_ = false;
    edit.endEditBlock();
}

void EditorPage::pmRestoreAccentsClick()
{
    if (dictionary_->Restorer()) RestoreSelectionOrAll();
    else restoreWhenLoaded_ = true;  // runs as soon as the dictionary is there
}

void EditorPage::RestoreSelectionOrAll()
{
    const dictionary::AccentRestorer* restorer = dictionary_->Restorer();
    if (!restorer) return;
    const QTextCursor selection = memo_->textCursor();
    const int from = selection.hasSelection() ? selection.selectionStart() : 0;
    const int to = selection.hasSelection() ? selection.selectionEnd() : memo_->document()->characterCount() - 1;
    QTextCursor edit(memo_->document());
    edit.beginEditBlock();
    restoring_ = true;
    for (QTextBlock line = memo_->document()->findBlock(from); line.isValid() && line.position() <= to;
         line = line.next()) {
        const std::u16string before = LineText(line);
        std::u16string after = before;
        const int start = std::max(from - line.position(), 0);
        const int stop = std::min(to - line.position(), static_cast<int>(before.size()));
        if (!restorer->Restore(after, static_cast<std::size_t>(start), static_cast<std::size_t>(stop))) continue;
        // Lengths hold, so only the changed letters are replaced.
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] == after[i]) continue;
            edit.setPosition(line.position() + static_cast<int>(i));
            edit.setPosition(line.position() + static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
            edit.insertText(QString(QChar(after[i])));
        }
    }
    restoring_ = false;
    edit.endEditBlock();
    Memo1Change();  // copies the restored text when that box is ticked
}

UserWords& EditorPage::OwnWords()
{
    // The data folder is known only once the window has read its settings.
    if (!ownWords_)
        ownWords_ = std::make_unique<UserWords>(
            context_.services.messages, QDir(context_.state.AppDir).filePath(QStringLiteral("tavorin_words.txt")));
    return *ownWords_;
}

void EditorPage::OnDictionaryReady()
{
    if (dictionary::SpellingDictionary* speller = dictionary_->Speller()) {
        for (const std::u16string& word : OwnWords().Words()) speller->Add(word);
    }
    UpdateSpelling();
    if (std::exchange(restoreWhenLoaded_, false)) RestoreSelectionOrAll();
}

void EditorPage::UpdateSpelling()
{
    if (!panel_->ckbSpelling()->isChecked()) {
        highlighter_->SetSpeller(nullptr);
        return;
    }
    dictionary_->Restorer();  // starts loading; Ready comes back here
    highlighter_->SetSpeller(dictionary_->Speller());
}

void EditorPage::PrepareSpellingItems(const QPoint& at)
{
    spellingBegin_ = spellingEnd_ = -1;
    menu_->SetSpellingItems({});
    dictionary::SpellingDictionary* speller = dictionary_->Speller();
    if (!panel_->ckbSpelling()->isChecked() || !speller) return;
    const QTextCursor place = memo_->cursorForPosition(at);
    const QTextBlock line = place.block();
    const std::u16string text = LineText(line);
    const auto column = static_cast<std::size_t>(place.positionInBlock());
    for (const dictionary::WordSpan& word : dictionary::FindWords(text)) {
        if (column < word.begin || column > word.end) continue;
        const QString typed = QString::fromStdU16String(text.substr(word.begin, word.end - word.begin));
        if (highlighter_->Knows(typed)) return;
        spellingBegin_ = line.position() + static_cast<int>(word.begin);
        spellingEnd_ = line.position() + static_cast<int>(word.end);
        // Accents alone first: the likeliest slip of someone typing Portuguese.
        const std::u16string key = dictionary::Folded(typed.toStdU16String());
        QStringList accentsOnly;
        QStringList others;
        for (const std::u16string& suggestion : speller->Suggestions(typed.toStdU16String())) {
            (dictionary::Folded(suggestion) == key ? accentsOnly : others) << QString::fromStdU16String(suggestion);
        }
        menu_->SetSpellingItems((accentsOnly + others).mid(0, 5), true);
        return;
    }
}

void EditorPage::ReplaceSpellingWord(const QString& replacement)
{
    if (spellingBegin_ < 0) return;
    QTextCursor edit(memo_->document());
    edit.setPosition(spellingBegin_);
    edit.setPosition(spellingEnd_, QTextCursor::KeepAnchor);
    edit.insertText(replacement);
    spellingBegin_ = spellingEnd_ = -1;
}

void EditorPage::AddSpellingWordToDictionary()
{
    if (spellingBegin_ < 0) return;
    QTextCursor word(memo_->document());
    word.setPosition(spellingBegin_);
    word.setPosition(spellingEnd_, QTextCursor::KeepAnchor);
    const std::u16string added = word.selectedText().toStdU16String();
    OwnWords().Add(added);
    if (dictionary::SpellingDictionary* speller = dictionary_->Speller()) speller->Add(added);
    highlighter_->Refresh();
    spellingBegin_ = spellingEnd_ = -1;
}
