#include "snippets/StorageBox.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextCursor>
#include <QToolButton>

#include "common/DataFile.h"
#include "common/EditorText.h"
#include "common/ModelChanges.h"
#include "common/TavorinState.h"
#include "common/seams/Services.h"
#include "snippets/StorageBoxFile.h"
#include "snippets/StorageBoxModel.h"
#include "util/DataFileLimits.h"
#include "util/Text.h"

// Outside any namespace, as the resource macro needs; it also makes the linker
// keep the pictures, which live in a static library.
static void InitSnippetResources()
{
    Q_INIT_RESOURCE(snippets);
}

namespace {

struct MenuItemSpec {
    const char* name;
    const char* caption;  // "-" is a separator line
    const char* themeIcon;
    const char* fallbackIcon;
    void (StorageBox::*handler)() = nullptr;
};

constexpr MenuItemSpec kMenuItems[] = {
    {"pmCopyItemToClipboard", "복사하기 (더블클릭)", "edit-copy", "copy", &StorageBox::pmCopyItemToClipboardClick},
    {"pmPasteToMyList", "붙여넣기", "edit-paste", "paste", &StorageBox::pmPasteToMyListClick},
    {"N71", "-", nullptr, nullptr},
    {"pmNewItemMemo", "새 항목 추가하기", "list-add", "add", &StorageBox::pmNewItemMemoClick},
    {"N114", "-", nullptr, nullptr},
    {"pmPasteDirectToOtherAppMemo", "외부 프로그램에 바로 붙여넣기", "go-jump", "deliver"},
    {"pmDirectInputModeLineMemo", "-", nullptr, nullptr},
    {"pmDeleteItemFromMyList", "빼기", "list-remove", "remove", &StorageBox::pmDeleteItemFromMyListClick},
    {"N116", "-", nullptr, nullptr},
    {"pmEmptyMyList", "보관함 비우기", "edit-clear", "clear", &StorageBox::pmEmptyMyListClick},
    {"N119", "-", nullptr, nullptr},
    {"pmReopenMemo", "보관함 다시 불러오기", "view-refresh", "reload", &StorageBox::pmReopenMemoClick},
    {"N63", "-", nullptr, nullptr},
    {"N68", "보관함을 윈도 메모장으로 열기", "accessories-text-editor", "notepad", &StorageBox::N68Click},
    {"N120", "윈도 메모장 열기 (새 메모 작성)", "document-new", "notepad-new", &StorageBox::N120Click},
};

bool IsBlank(const QString& s)
{
    return text::IsBlank(s.toStdU16String());
}

const QString kNotepad = QStringLiteral("notepad.exe");

}  // namespace

StorageBox::StorageBox(PageContext context, QWidget* parent) : QFrame(parent), context_(context)
{
    InitSnippetResources();
    setObjectName(QStringLiteral("PanelRight"));
    setFixedWidth(137);

    speedButton24_ = new QToolButton(this);
    speedButton24_->setObjectName(QStringLiteral("SpeedButton24"));
    speedButton24_->setAutoRaise(true);
    speedButton24_->setText(QStringLiteral("붙여넣기"));
    speedButton24_->setToolTip(QStringLiteral("클립보드의 내용을 보관함으로 붙여넣기"));
    speedButton24_->setGeometry(10, 29, 114, 22);
    connect(speedButton24_, &QToolButton::clicked, this, &StorageBox::SpeedButton24Click);

    model_ = new StorageBoxModel(this);
    listBoxMemo_ = new QListView(this);
    listBoxMemo_->setObjectName(QStringLiteral("ListBoxMemo"));
    listBoxMemo_->setModel(model_);
    WatchModelChanges(model_, this, &StorageBox::Changed);
    listBoxMemo_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listBoxMemo_->setSelectionMode(QAbstractItemView::SingleSelection);
    listBoxMemo_->setUniformItemSizes(true);
    listBoxMemo_->setGeometry(6, 59, 122, 356);
    listBoxMemo_->viewport()->installEventFilter(this);
    listBoxMemo_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(listBoxMemo_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmMemo_->popup(listBoxMemo_->viewport()->mapToGlobal(at)); });

    BuildMenu();
    SetDirectInputControlsVisible(false);
}

StorageBox::~StorageBox()
{
    // The model goes with the widget's children, after this object has
    // stopped being a StorageBox: its last signals must not reach it.
    model_->disconnect(this);
}

void StorageBox::BuildMenu()
{
    pmMemo_ = new QMenu(this);
    pmMemo_->setObjectName(QStringLiteral("pmMemo"));
    pmMemo_->setSeparatorsCollapsible(false);
    for (const MenuItemSpec& entry : kMenuItems) {
        const QString caption = QString::fromUtf8(entry.caption);
        QAction* action = caption == QLatin1String("-") ? pmMemo_->addSeparator() : pmMemo_->addAction(caption);
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.themeIcon) {
            const QIcon fallback(QStringLiteral(":/snippets/icons/%1.png").arg(QLatin1String(entry.fallbackIcon)));
            action->setIcon(QIcon::fromTheme(QLatin1String(entry.themeIcon), fallback));
        }
        if (entry.handler) connect(action, &QAction::triggered, this, entry.handler);
        if (action->objectName() == QLatin1String("pmPasteDirectToOtherAppMemo")) pasteDirect_ = action;
        if (action->objectName() == QLatin1String("pmDirectInputModeLineMemo")) pasteDirectLine_ = action;
    }
    connect(pmMemo_, &QMenu::aboutToShow, this, &StorageBox::pmMemoPopup);
}

QAction* StorageBox::Item(const char* name) const
{
    return pmMemo_->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void StorageBox::SetDirectInputControlsVisible(bool visible)
{
    pasteDirect_->setVisible(visible);
    pasteDirectLine_->setVisible(visible);
}

void StorageBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Both stretch with the panel; the list also downwards.
    speedButton24_->resize(width() - 23, speedButton24_->height());
    listBoxMemo_->resize(width() - 15, std::max(0, height() - listBoxMemo_->y() - 6));
}

bool StorageBox::eventFilter(QObject* watched, QEvent* event)
{
    // On the empty part of the list too, where the view itself reports nothing.
    if (watched == listBoxMemo_->viewport() && event->type() == QEvent::MouseButtonDblClick) ListBoxMemoDblClick();
    return QFrame::eventFilter(watched, event);
}

const QStringList& StorageBox::Items() const
{
    return model_->Items();
}

int StorageBox::SelectedRow() const
{
    const QModelIndexList selected = listBoxMemo_->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

bool StorageBox::HasSelectedItem() const
{
    return SelectedRow() >= 0;
}

QString StorageBox::SelectedItemText() const
{
    const int row = SelectedRow();
    return row < 0 ? QString() : Items()[row];
}

void StorageBox::SpeedButton24Click()
{
    pmPasteToMyListClick();
}

void StorageBox::ListBoxMemoDblClick()
{
    pmCopyItemToClipboardClick();
}

void StorageBox::pmPasteToMyListClick()
{
    if (!context_.services.clipboard.HasText()) {
        context_.services.messages.Information(QStringLiteral("메모리에 있는 내용이 텍스트가 아닙니다!"));
        return;
    }
    model_->Append(QString::fromStdU16String(context_.services.clipboard.Text()));
}

void StorageBox::pmCopyItemToClipboardClick()
{
    if (Items().isEmpty()) {
        context_.services.messages.Information(QStringLiteral("보관함이 비어있습니다!"));
        return;
    }
    if (!HasSelectedItem()) {
        context_.services.messages.Information(QStringLiteral("복사할 메모를 선택하세요!"));
        return;
    }
    context_.services.clipboard.SetText(SelectedItemText().toStdU16String());
}

void StorageBox::pmNewItemMemoClick()
{
    const QString typed = context_.services.inputBox.Ask(QStringLiteral("보관함에 새 항목 넣기"), QString(), QString());
    if (!IsBlank(typed)) model_->Append(typed);
}

void StorageBox::pmDeleteItemFromMyListClick()
{
    if (Items().isEmpty()) {
        context_.services.messages.Information(QStringLiteral("보관함이 비어있습니다!"));
        return;
    }
    const int row = SelectedRow();
    if (row < 0) {
        context_.services.messages.Information(QStringLiteral("삭제할 메모를 선택하세요!"));
        return;
    }
    model_->Remove(row);
    // No item is selected afterwards, so a second removal needs a new choice.
    listBoxMemo_->clearSelection();
}

void StorageBox::pmEmptyMyListClick()
{
    if (context_.services.messages.Question(QStringLiteral("보관함을 지금 비우시겠어요?"))) model_->SetItems({});
}

void StorageBox::pmReopenMemoClick()
{
    LoadStorageBox();
}

void StorageBox::N68Click()
{
    if (!context_.services.shell.Open(kNotepad, context_.state.MemoPath))
        context_.services.messages.Information(QStringLiteral("보관함 파일을 열 텍스트 편집기를 찾지 못했습니다.\r%1")
                                                   .arg(QDir::toNativeSeparators(context_.state.MemoPath)));
}

void StorageBox::N120Click()
{
    OpenNewMemo();
}

void StorageBox::N121Click()
{
    OpenNewMemo();
}

void StorageBox::OpenNewMemo()
{
    if (!context_.services.shell.Open(kNotepad))
        context_.services.messages.Information(QStringLiteral("새 메모를 쓸 텍스트 편집기를 찾지 못했습니다."));
}

void StorageBox::N118Click()
{
    if (!editor_) return;
    // The cursor marks paragraph ends with U+2029; the editor's text uses LF.
    QString selected = editor_->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (IsBlank(selected)) {
        context_.services.messages.Information(QStringLiteral("선택한 내용이 없습니다!"));
        return;
    }
    model_->Append(selected);
}

void StorageBox::N129Click()
{
    if (!editor_) return;
    editor_->selectAll();
    const QString whole = EditorText(*editor_);
    if (IsBlank(whole)) {
        context_.services.messages.Information(QStringLiteral("내용이 없습니다!"));
        return;
    }
    model_->Append(whole);
}

DataFile& StorageBox::MemoFile()
{
    if (!memoFile_ || memoFile_->Path() != context_.state.MemoPath)
        memoFile_ = std::make_unique<DataFile>(context_.services.messages, context_.state.MemoPath,
                                               QStringLiteral("보관함"), datafile::kMaxStorageBoxBytes);
    return *memoFile_;
}

void StorageBox::LoadStorageBox()
{
    DataFile& file = MemoFile();
    std::string bytes;
    switch (file.Read(bytes)) {
    case DataFile::Load::Missing:
        // Nothing stored is left to protect.
        file.ClearLoadFailure();
        context_.services.messages.Information(QStringLiteral("보관함 파일을 찾을 수 없습니다!\r")
                                               + context_.state.MemoPath);
        return;
    case DataFile::Load::Failed:
        model_->SetItems({});
        return;
    case DataFile::Load::Read:
        break;
    }
    const snippets::StorageBoxFileContent content =
        snippets::DecodeStorageBoxFile(bytes, context_.services.legacyDecoder);
    if (!content.ok) {
        model_->SetItems({});
        file.ReportUnreadable(QString::fromStdString(content.error));
        return;
    }
    QStringList items;
    items.reserve(static_cast<qsizetype>(content.size()));
    for (std::size_t i = 0; i < content.size(); ++i) {
        const std::u16string_view item = content.Item(i);
        items << QString::fromUtf16(item.data(), static_cast<qsizetype>(item.size()));
    }
    model_->SetItems(std::move(items));
}

void StorageBox::SaveStorageBox(SaveTiming timing)
{
    if (context_.state.MemoPath.isEmpty()) return;
    DataFile& file = MemoFile();
    std::vector<std::u16string_view> items;
    items.reserve(static_cast<std::size_t>(Items().size()));
    for (const QString& item : Items())
        items.emplace_back(QStringView(item).utf16(), static_cast<std::size_t>(item.size()));
    std::string bytes = snippets::EncodeStorageBoxFile(items);
    if (!file.LoadFailed()) {
        if (timing == SaveTiming::InBackground) file.WriteInBackground(std::move(bytes));
        else file.Write(bytes);
        return;
    }
    // The stored file could not be read this run: it stays as it is, and what
    // the box holds now goes into a new file beside it.
    if (!items.empty()) file.WriteBeside(bytes);
}
