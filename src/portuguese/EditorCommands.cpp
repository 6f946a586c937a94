#include "portuguese/EditorCommands.h"

#include <QAction>
#include <QTextBlock>
#include <QToolButton>

#include "common/seams/Services.h"
#include "portuguese/AccentPanel.h"
#include "portuguese/DocumentLines.h"
#include "portuguese/EditorFiles.h"
#include "portuguese/EditorMenu.h"
#include "portuguese/IncrementalComposer.h"
#include "portuguese/PortugueseEditor.h"
#include "portuguese/SimpleCase.h"
#include "util/Text.h"

const QColor EditorCommands::kCopyTint(255, 254, 150);
const QColor EditorCommands::kPasteTint(227, 255, 255);

EditorCommands::EditorCommands(Services& services, PortugueseEditor& editor, IncrementalComposer& composer,
                               QObject* parent)
    : QObject(parent)
    , services_(services)
    , editor_(editor)
    , composer_(composer)
    , flash_(editor)
    , files_(std::make_unique<EditorFiles>(services, editor))
{
    connect(files_.get(), &EditorFiles::FileShown, this, &EditorCommands::FilePanelTextChanged);
}

EditorCommands::~EditorCommands() = default;

void EditorCommands::ConnectMenu(EditorMenu& menu)
{
    connect(menu.Item("N128"), &QAction::triggered, this, &EditorCommands::N128Click);
    for (QAction* letter : menu.LetterItems()) {
        connect(letter, &QAction::triggered, this, [this, letter] { N20Click(letter); });
    }
    connect(menu.Item("pmCopyNow"), &QAction::triggered, this, &EditorCommands::pmCopyNowClick);
    connect(menu.Item("pmPaste"), &QAction::triggered, this, &EditorCommands::pmPasteClick);
    connect(menu.Item("pmEmptyMemo"), &QAction::triggered, this, &EditorCommands::pmEmptyMemoClick);
    connect(menu.Item("N3"), &QAction::triggered, this, &EditorCommands::N3Click);
    connect(menu.Item("N124"), &QAction::triggered, this, &EditorCommands::N124Click);
    connect(menu.Item("N125"), &QAction::triggered, this, &EditorCommands::N125Click);
}

void EditorCommands::ConnectButtons(AccentPanel& panel)
{
    connect(panel.sbtnCorrigirAcentos(), &QToolButton::clicked, this, &EditorCommands::sbtnCorrigirAcentosClick);
    connect(panel.sbtnCopiarAgora(), &QToolButton::clicked, this, &EditorCommands::sbtnCopiarAgoraClick);
    connect(panel.sbtnOpen(), &QToolButton::clicked, this, &EditorCommands::sbtnOpenClick);
    connect(panel.sbtnSaveTo(), &QToolButton::clicked, this, &EditorCommands::sbtnSaveToClick);
    connect(panel.sbtnEmpty(), &QToolButton::clicked, this, &EditorCommands::sbtnEmptyClick);
}

void EditorCommands::N128Click()
{
    editor_.InsertAtCaret(QStringLiteral("\r\n"));
}

void EditorCommands::N20Click(QObject* sender)
{
    if (auto* item = qobject_cast<QAction*>(sender)) editor_.InsertAtCaret(item->text());
}

void EditorCommands::pmCopyNowClick()
{
    const std::u16string text = editor_.WholeText();
    if (!text::IsBlank(text)) services_.clipboard.SetText(text);
    flash_.Run(kCopyTint);
}

void EditorCommands::sbtnCopiarAgoraClick()
{
    pmCopyNowClick();
}

void EditorCommands::pmPasteClick()
{
    if (!editor_.InsertAtCaret(QString::fromStdU16String(services_.clipboard.Text()))) return;
    flash_.Run(kPasteTint);
}

void EditorCommands::pmEmptyMemoClick()
{
    if (editor_.document()->isEmpty()) return;
    QTextCursor all(editor_.document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
}

void EditorCommands::sbtnEmptyClick()
{
    pmEmptyMemoClick();
    emit FilePanelTextChanged(QString());
}

void EditorCommands::N3Click()
{
    sbtnCorrigirAcentosClick();
}

void EditorCommands::sbtnCorrigirAcentosClick()
{
    composer_.ComposeOnce();
}

void EditorCommands::ConvertCase(QString (*map)(const QString&))
{
    const LineCaret caret = editor_.CaretLine();
    QTextDocument& document = *editor_.document();
    const bool changed = EditLines(document, 0, document.blockCount() - 1, false, [map](const QTextBlock& line) {
        const QString before = line.text();
        return portuguese::DifferingSpan(before.toStdU16String(), map(before).toStdU16String());
    });
    if (changed) editor_.PlaceCaret(caret);
}

void EditorCommands::N124Click()
{
    ConvertCase(&portuguese::Upper);
}

void EditorCommands::N125Click()
{
    ConvertCase(&portuguese::Lower);
}

void EditorCommands::sbtnOpenClick()
{
    files_->Open();
}

void EditorCommands::sbtnSaveToClick()
{
    files_->Save();
}
