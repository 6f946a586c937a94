#include "portuguese/AccentBar.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QStyle>
#include <QToolButton>

#include "common/AccentLetterFace.h"
#include "common/Delivery.h"
#include "portuguese/InstantMenu.h"

namespace {

struct LetterSpec {
    const char* name;
    const char* caption;
};

// In the order of the accent letter table; the last two stand in the second
// column, beside ó and ú.
constexpr LetterSpec kLetters[CapitalMode::kLetterCount] = {
    {"sbtnA1Side", "à"}, {"sbtnA2Side", "á"}, {"sbtnA3Side", "â"}, {"sbtnA4Side", "ã"},   {"sbtnE1Side", "é"},
    {"sbtnE2Side", "ê"}, {"sbtnI1Side", "í"}, {"sbtnO1Side", "ó"}, {"sbtnO2Side", "ô"},   {"sbtnO3Side", "õ"},
    {"sbtnU1Side", "ú"}, {"sbtnU2Side", "ü"}, {"sbtnC1Side", "ç"}, {"sbtnOSegSide", "ə"}, {"sbtnUSegSide", "ǔ"},
};
constexpr int kOSegRow = 7;
constexpr int kUSegRow = 10;
constexpr int kColumnRows = 13;
constexpr int kButtonSize = 26;

}  // namespace

AccentBar::AccentBar(PageContext context, QWidget* parent) : QFrame(parent), context_(context)
{
    setObjectName(QStringLiteral("PanelLeft"));
    setFixedWidth(70);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setSpacing(1);

    for (int i = 0; i < CapitalMode::kLetterCount; ++i) {
        const bool schwaOrBreve = i >= kColumnRows;
        QToolButton* button =
            AddButton(kLetters[i].name, QString::fromUtf8(kLetters[i].caption), schwaOrBreve ? "Tahoma" : "Verdana");
        letters_[static_cast<std::size_t>(i)] = button;
        connect(button, &QToolButton::clicked, this, [this, button] { sbtnA1SideClick(button->text()); });
        if (schwaOrBreve) grid->addWidget(button, i == kColumnRows ? kOSegRow : kUSegRow, 1);
        else grid->addWidget(button, i, 0);
    }

    enter_ = AddButton("sbtnEnterSide", QStringLiteral("↵"), "Verdana");
    enter_->setToolTip(QStringLiteral("한 줄 띄기 (Enter)"));
    connect(enter_, &QToolButton::clicked, this, &AccentBar::sbtnEnterSideClick);
    grid->addWidget(enter_, 0, 1);

    capital_ = AddButton("sbtnCapSide", QStringLiteral("대"), "Tahoma");
    capital_->setToolTip(QStringLiteral("대문자로/소문자로"));
    capital_->setCursor(Qt::PointingHandCursor);
    grid->addWidget(capital_, kColumnRows - 1, 1);

    instantCopy_ = new QToolButton(this);
    instantCopy_->setObjectName(QStringLiteral("sbtnInstantCopy"));
    instantCopy_->setToolTip(QStringLiteral("바로 복사"));
    instantCopy_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    instantCopy_->setAutoRaise(true);
    instantCopy_->setFixedSize(2 * kButtonSize + 1, kButtonSize);
    connect(instantCopy_, &QToolButton::clicked, this, &AccentBar::sbtnInstantCopyClick);
    grid->setRowStretch(kColumnRows, 1);
    grid->addWidget(instantCopy_, kColumnRows + 1, 0, 1, 2);

    alwaysOnTop_ = new QCheckBox(QStringLiteral(" "), this);
    alwaysOnTop_->setObjectName(QStringLiteral("ckbAlwaysOnTop"));
    grid->addWidget(alwaysOnTop_, kColumnRows + 2, 0, 1, 2);

    instantMenu_ = new InstantMenu(this);
    for (QAction* item : instantMenu_->Items()) {
        connect(item, &QAction::triggered, this, [this, item] { pmPopupMenuItemToClipboardClick(item->text()); });
    }
}

QToolButton* AccentBar::AddButton(const char* name, const QString& caption, const char* fontFamily)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setAutoRaise(true);
    const QString family = QString::fromLatin1(fontFamily);
    QFont font(family == QLatin1String("Verdana") ? AccentLetterFace() : family);
    font.setPixelSize(16);
    font.setBold(true);
    button->setFont(font);
    button->setFixedSize(kButtonSize, kButtonSize);
    return button;
}

void AccentBar::UseCapitalMode(CapitalMode& mode)
{
    mode.AttachSideBar(capital_, letters_);
}

void AccentBar::SetDirectInputControlsVisible(bool visible)
{
    enter_->setVisible(visible);
}

void AccentBar::sbtnA1SideClick(const QString& caption)
{
    context_.delivery.DeliverOrCopy(caption);
}

void AccentBar::sbtnEnterSideClick()
{
    context_.delivery.DeliverEnterIfOn();
}

void AccentBar::sbtnInstantCopyClick()
{
    // Below the button, measured from the window's outer frame.
    const QRect frame = window()->frameGeometry();
    instantMenu_->Popup(
        QPoint(frame.left() + instantCopy_->x(), frame.top() + instantCopy_->y() + instantCopy_->height()));
}

void AccentBar::pmPopupMenuItemToClipboardClick(const QString& caption)
{
    context_.delivery.DeliverOrCopy(caption);
}
