/*
 * Shows the application list file as a list and answers which entry is the delivery target.
 * ReloadAppList empties the list, reads and parses the file, fills the rows and selects the first;
 * the constructor does not call it, so there is no target until somebody does. Long entries are
 * shown shortened, with the whole text kept in the item's data, where TargetAppTitle looks first.
 * reloading_ keeps the row changes of a reload from being announced as the user's choice.
 */
#include "directinput/DirectInputPage.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "common/Logging.h"
#include "common/ShownText.h"
#include "common/TavorinState.h"
#include "common/seams/Services.h"
#include "directinput/AppList.h"
#include "util/FileIo.h"

namespace {

// A list of window names; anything near this size is not one.
constexpr std::uintmax_t kMaxAppListBytes = 16 * 1024 * 1024;

// An entry too long to show whole keeps its whole text here.
constexpr int kWholeEntry = Qt::UserRole;

// Under Wayland only the programs that run through XWayland have X11 windows
// we can reach.
bool IsWaylandSession()
{
    // The platform name alone is not enough: a program running through XWayland reports "xcb" in a
    // Wayland session, so the session's environment variables are asked as well.
    return QGuiApplication::platformName() == QLatin1String("wayland")
           || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

DirectInputPage::DirectInputPage(TavorinState& state, Services& services, QWidget* parent)
    : QWidget(parent)
    , state_(state)
    , services_(services)
{
    setObjectName(QStringLiteral("TabSheet4"));

    listBoxApps_ = new QListWidget(this);
    listBoxApps_->setObjectName(QStringLiteral("ListBoxApps"));
    listBoxApps_->setSelectionMode(QAbstractItemView::SingleSelection);
    listBoxApps_->setUniformItemSizes(true);
    listBoxApps_->setGeometry(12, 9, 272, 304);

    sbtnReloadApplicationList_ = new QToolButton(this);
    sbtnReloadApplicationList_->setObjectName(QStringLiteral("sbtnReloadApplicationList"));
    sbtnReloadApplicationList_->setText(QStringLiteral("목록 다시 불러오기"));
    sbtnReloadApplicationList_->setGeometry(9, 321, 132, 28);

    sbtnEditApplicationList_ = new QToolButton(this);
    sbtnEditApplicationList_->setObjectName(QStringLiteral("sbtnEditApplicationList"));
    sbtnEditApplicationList_->setText(QStringLiteral("목록 수정하기"));
    sbtnEditApplicationList_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    sbtnEditApplicationList_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbtnEditApplicationList_->setGeometry(152, 321, 132, 28);

    lbWaylandNote_ = new QLabel(QStringLiteral("Wayland 세션에서는 X11(XWayland)로 실행되는 프로그램에만 바로 넣을 수 "
                                               "있습니다."),
                                this);
    lbWaylandNote_->setObjectName(QStringLiteral("lbWaylandNote"));
    lbWaylandNote_->setWordWrap(true);
    lbWaylandNote_->setGeometry(12, 357, 272, 40);
    lbWaylandNote_->setVisible(IsWaylandSession());

    connect(sbtnReloadApplicationList_, &QToolButton::clicked, this, &DirectInputPage::sbtnReloadApplicationListClick);
    connect(sbtnEditApplicationList_, &QToolButton::clicked, this, &DirectInputPage::sbtnEditApplicationListClick);
    // A press that changes the entry is followed by the click itself; report that one.
    connect(listBoxApps_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list is emptied. With no mouse button down the change came from
        // the keyboard, for which no itemClicked follows.
        if (!reloading_ && row >= 0 && QGuiApplication::mouseButtons() == Qt::NoButton) emit ListBoxAppsClicked();
    });
    connect(listBoxApps_, &QListWidget::itemClicked, this, [this] { emit ListBoxAppsClicked(); });
    // A single-selection list always keeps its entry selected, as the user expects.
    connect(listBoxApps_, &QListWidget::itemSelectionChanged, this, [this] {
        // Ctrl+click can deselect the current entry, yet TargetAppTitle goes by the current item,
        // so the highlight is put back to match. Selecting it raises this signal again, but then
        // the entry is selected and the handler stops.
        QListWidgetItem* current = listBoxApps_->currentItem();
        if (current && !current->isSelected()) current->setSelected(true);
    });
}

// The list is cleared before the file is read, so after any failure it stays empty and
// TargetAppTitle gives none. An earlier choice is not restored: a successful reload goes back to
// the first row.
void DirectInputPage::ReloadAppList()
{
    reloading_ = true;
    listBoxApps_->clear();

    const QString& path = state_.AppsPath;
    fileio::ReadResult file = fileio::ReadWholeFile(fileio::PathFromUtf16(path.toStdU16String()), kMaxAppListBytes);
    switch (file.status) {
    case fileio::ReadStatus::Ok: {
        const std::vector<std::u16string> entries = directinput::ParseAppList(file.bytes);
        QStringList shown;
        shown.reserve(static_cast<qsizetype>(entries.size()));
        for (const std::u16string& entry : entries) shown << ShownStart(QString::fromStdU16String(entry));
        // All at once: inserting a long list entry by entry takes minutes.
        listBoxApps_->addItems(shown);
        // Row n belongs to entries[n], because the list was empty and addItems keeps the order.
        // Sorting the list or skipping entries above would attach whole texts to the wrong rows.
        for (int row = 0; row < listBoxApps_->count(); ++row) {
            QListWidgetItem* item = listBoxApps_->item(row);
            item->setSizeHint(QSize(0, 14));
            // A different length means that ShownStart changed the entry. Only then is the whole
            // text stored, so short entries carry no second copy.
            if (item->text().size() != static_cast<qsizetype>(entries[static_cast<std::size_t>(row)].size()))
                item->setData(kWholeEntry, QString::fromStdU16String(entries[static_cast<std::size_t>(row)]));
        }
        break;
    }
    case fileio::ReadStatus::Missing:
        ReportError(QStringLiteral(
                        "바로 넣을 프로그램 목록 파일이 없습니다.\n%1\n\n이 파일에 한 줄에 하나씩 프로그램의 창 클래스 "
                        "이름이나 창 제목의 일부를 적으세요.")
                        .arg(path));
        break;
    case fileio::ReadStatus::TooLarge:
        ReportError(QStringLiteral("바로 넣을 프로그램 목록 파일이 너무 커서 읽지 않았습니다.\n%1").arg(path));
        break;
    case fileio::ReadStatus::Failed:
        ReportError(QStringLiteral("바로 넣을 프로그램 목록 파일을 열지 못했습니다.\n%1\n%2")
                        .arg(path, QString::fromStdString(file.error)));
        break;
    }

    // Still under reloading_, since this emits currentRowChanged at once. An empty file gives no
    // rows and therefore no current entry.
    if (listBoxApps_->count() > 0) listBoxApps_->setCurrentRow(0);
    reloading_ = false;
}

void DirectInputPage::ReportError(const QString& text)
{
    qCInfo(lcFiles).noquote() << "application list:" << text;
    // At start-up the window is still hidden: the message waits until it is
    // up instead of holding the start back.
    if (window()->isVisible()) {
        services_.messages.Error(text);
        return;
    }
    // Runs from the event loop. The text is captured by value because the caller's string is gone
    // by then, and with this as context the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this, text] { services_.messages.Error(text); });
}

std::optional<QString> DirectInputPage::TargetAppTitle() const
{
    const QListWidgetItem* current = listBoxApps_->currentItem();
    if (!current) return std::nullopt;
    const QVariant whole = current->data(kWholeEntry);
    // An invalid QVariant means that nothing was stored and the shown text is already whole. Using
    // the shown text of a shortened entry would make the search look for the wrong name.
    return whole.isValid() ? whole.toString() : current->text();
}

void DirectInputPage::sbtnReloadApplicationListClick()
{
    ReloadAppList();
}

// Only a failed Open is reported, with the path so that the user can open the file by hand.
void DirectInputPage::sbtnEditApplicationListClick()
{
    // Not waited for, and the list is not reloaded afterwards: the user reloads it.
    if (!services_.shell.Open(QStringLiteral("notepad"), state_.AppsPath))
        services_.messages.Information(
            QStringLiteral("어플리케이션 목록 파일을 열 텍스트 편집기를 찾지 못했습니다.\r%1")
                .arg(QDir::toNativeSeparators(state_.AppsPath)));
}
