#include "snippets/StorageBoxModel.h"

#include "common/ShownText.h"

namespace {

// An item's own line breaks show as a mark, so it stays on its one line.
QString OneLine(const QString& item)
{
    QString line = ShownStart(item);
    line.replace(QStringLiteral("\r\n"), QStringLiteral("↵"));
    line.replace(QLatin1Char('\r'), QStringLiteral("↵"));
    line.replace(QLatin1Char('\n'), QStringLiteral("↵"));
    return line;
}

}  // namespace

StorageBoxModel::StorageBoxModel(QObject* parent) : QAbstractListModel(parent) {}

int StorageBoxModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant StorageBoxModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= items_.size()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return OneLine(items_[index.row()]);
    case Qt::EditRole:
        return items_[index.row()];
    default:
        return {};
    }
}

void StorageBoxModel::Append(const QString& item)
{
    const int row = static_cast<int>(items_.size());
    beginInsertRows(QModelIndex(), row, row);
    items_ << item;
    endInsertRows();
}

void StorageBoxModel::Remove(int row)
{
    if (row < 0 || row >= items_.size()) return;
    beginRemoveRows(QModelIndex(), row, row);
    items_.removeAt(row);
    endRemoveRows();
}

void StorageBoxModel::SetItems(QStringList items)
{
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}
