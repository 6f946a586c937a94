#include "snippets/PalettePage.h"

#include <QLabel>
#include <QListWidget>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolButton>

#include <cmath>

#include "common/Delivery.h"
#include "common/TavorinState.h"
#include "snippets/PaletteTables.h"

namespace {

constexpr int kButtonSize = 28;
constexpr int kRowTops[snippets::kPaletteRows] = {8, 44, 80, 116};
constexpr int kFirstButtonLeft = 11;
constexpr double kButtonPitch = 708.0 / 20.0;  // 21 buttons from 11 to 719

constexpr int kLabelTop = 156;
constexpr int kListTop = 177;
constexpr int kListHeight = 172;
constexpr int kListBottomMargin = 8;

QFont Tahoma(int pixels)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    return font;
}

QString ToQString(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

PalettePage::PalettePage(PageContext context, QWidget* parent) : QWidget(parent), context_(context)
{
    setObjectName(QStringLiteral("이모티콘"));
}

void PalettePage::showEvent(QShowEvent* event)
{
    Build();
    QWidget::showEvent(event);
}

void PalettePage::Build()
{
    if (built_) return;
    built_ = true;
    BuildButtons();
    BuildLists();
    FitListsToHeight();
    // Children made while the page is already shown do not show by themselves.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
}

void PalettePage::BuildButtons()
{
    const QFont font = Tahoma(16);
    for (std::size_t i = 0; i < snippets::kPaletteButtons.size(); ++i) {
        const snippets::PaletteButton& definition = snippets::kPaletteButtons[i];
        auto* button = new QToolButton(this);
        button->setObjectName(i == 0 ? QStringLiteral("sbtnSpecialChar")
                                     : QStringLiteral("sbtnSpecialChar%1").arg(i + 1));
        button->setAutoRaise(true);
        button->setFont(font);
        button->setText(QString(QChar(definition.character)));
        if (!definition.hint.empty()) button->setToolTip(ToQString(definition.hint));
        const std::size_t row = i / snippets::kPaletteButtonsPerRow;
        const std::size_t column = i % snippets::kPaletteButtonsPerRow;
        const int left = kFirstButtonLeft + static_cast<int>(std::lround(static_cast<double>(column) * kButtonPitch));
        button->setGeometry(left, kRowTops[row], kButtonSize, kButtonSize);
        connect(button, &QToolButton::clicked, this, [this, button] { sbtnSpecialCharClick(button->text()); });
    }
}

void PalettePage::BuildLists()
{
    using Handler = void (PalettePage::*)();
    const Handler handlers[] = {&PalettePage::ListBoxEmoticonsOneDblClick, &PalettePage::ListBoxEmoticonsTwoDblClick,
                                &PalettePage::ListBoxNumbersDblClick,      &PalettePage::ListBoxMathDblClick,
                                &PalettePage::ListBoxArrowsDblClick,       &PalettePage::ListBoxLinesDblClick,
                                &PalettePage::ListBoxShapesDblClick};
    const QFont labelFont = Tahoma(12);
    const std::vector<snippets::PaletteList>& specs = snippets::PaletteLists();
    for (std::size_t k = 0; k < specs.size(); ++k) {
        const snippets::PaletteList& table = specs[k];
        const QString name = QString::fromLatin1(table.name);

        auto* label = new QLabel(ToQString(table.label), this);
        label->setObjectName(name + QStringLiteral("Label"));
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setStyleSheet(QStringLiteral("color: rgb(91, 141, 234);"));
        label->setGeometry(table.left, kLabelTop, table.width, kListTop - kLabelTop);

        auto* list = new QListWidget(this);
        list->setObjectName(name);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFont(Tahoma(table.fontPixels));
        list->setUniformItemSizes(true);
        list->setGeometry(table.left, kListTop, table.width, kListHeight);
        for (const std::u16string& entry : table.entries) {
            auto* item = new QListWidgetItem(ToQString(entry), list);
            item->setSizeHint(QSize(0, table.itemHeight));
        }
        connect(list, &QListWidget::itemDoubleClicked, this, handlers[k]);
        lists_ << list;
    }
}

void PalettePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitListsToHeight();
}

void PalettePage::FitListsToHeight()
{
    const int height = std::max(kListHeight, this->height() - kListTop - kListBottomMargin);
    for (QListWidget* list : lists_) list->resize(list->width(), height);
}

void PalettePage::sbtnSpecialCharClick(const QString& caption)
{
    context_.delivery.DeliverOrCopy(caption);
}

void PalettePage::DeliverSelectedEntry(QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) return;
    context_.delivery.DeliverOrCopy(selected.first()->text());
}

void PalettePage::ListBoxEmoticonsOneDblClick()
{
    DeliverSelectedEntry(lists_[0]);
}
void PalettePage::ListBoxEmoticonsTwoDblClick()
{
    DeliverSelectedEntry(lists_[1]);
}
void PalettePage::ListBoxNumbersDblClick()
{
    DeliverSelectedEntry(lists_[2]);
}
void PalettePage::ListBoxMathDblClick()
{
    DeliverSelectedEntry(lists_[3]);
}
void PalettePage::ListBoxArrowsDblClick()
{
    DeliverSelectedEntry(lists_[4]);
}
void PalettePage::ListBoxLinesDblClick()
{
    DeliverSelectedEntry(lists_[5]);
}
void PalettePage::ListBoxShapesDblClick()
{
    DeliverSelectedEntry(lists_[6]);
}
