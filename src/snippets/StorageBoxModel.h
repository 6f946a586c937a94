#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The storage box's items, in order, exactly as added. The list shows each
// on one line, as high as the list's font makes it.
class StorageBoxModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit StorageBoxModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QStringList& Items() const { return items_; }
    void Append(const QString& item);
    void Remove(int row);
    // Replaces every item at once: a large box is not inserted row by row.
    void SetItems(QStringList items);

private:
    QStringList items_;
};
