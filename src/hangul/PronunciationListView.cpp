#include "hangul/PronunciationListView.h"

#include "common/ShownText.h"

namespace {

enum Column {
    NumberColumn,
    KoreanColumn,
    PronunciationColumn
};

// A row shows the start of a long text; the whole text is kept beside it.
constexpr int kWholeText = Qt::UserRole;

void SetText(QTreeWidgetItem& item, Column column, const std::u16string& text)
{
    const QString whole = QString::fromStdU16String(text);
    item.setText(column, ShownStart(whole));
    item.setData(column, kWholeText, whole);
}

hangul::PronunciationPair PairOf(const QTreeWidgetItem& item)
{
    return {item.data(KoreanColumn, kWholeText).toString().toStdU16String(),
            item.data(PronunciationColumn, kWholeText).toString().toStdU16String()};
}

}  // namespace

PronunciationListView::PronunciationListView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("ListViewPronunciation"));
    setColumnCount(3);
    setHeaderLabels({QString(), QStringLiteral("한글"), QStringLiteral("브라질어 발음")});
    setColumnWidth(KoreanColumn, 340);
    setColumnWidth(PronunciationColumn, 340);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
}

QTreeWidgetItem* PronunciationListView::MakeItem(int number, const hangul::PronunciationPair& pair) const
{
    auto* item = new QTreeWidgetItem;
    item->setText(NumberColumn, QString::number(number));
    SetText(*item, KoreanColumn, pair.korean);
    SetText(*item, PronunciationColumn, pair.pronunciation);
    return item;
}

void PronunciationListView::AddPair(const hangul::PronunciationPair& pair)
{
    addTopLevelItem(MakeItem(topLevelItemCount() + 1, pair));
}

void PronunciationListView::SetPairs(const std::vector<hangul::PronunciationPair>& pairs)
{
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(pairs.size()));
    for (const auto& pair : pairs) items.append(MakeItem(static_cast<int>(items.size()) + 1, pair));
    addTopLevelItems(items);
}

std::vector<hangul::PronunciationPair> PronunciationListView::Pairs() const
{
    std::vector<hangul::PronunciationPair> pairs;
    pairs.reserve(static_cast<std::size_t>(topLevelItemCount()));
    for (int i = 0; i < topLevelItemCount(); ++i) pairs.push_back(PairOf(*topLevelItem(i)));
    return pairs;
}

QTreeWidgetItem* PronunciationListView::SelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

std::optional<hangul::PronunciationPair> PronunciationListView::SelectedPair() const
{
    if (const QTreeWidgetItem* item = SelectedItem()) return PairOf(*item);
    return std::nullopt;
}

void PronunciationListView::RemoveSelected()
{
    delete SelectedItem();
    // No row is selected afterwards, so a second removal needs a new choice.
    clearSelection();
}

void PronunciationListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}
