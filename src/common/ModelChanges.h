#pragma once

#include <QAbstractItemModel>
#include <QObject>

// Calls `changed` after anything a model holds changes: rows added, removed,
// moved, edited, or all of them replaced. A receiver that owns the model
// disconnects it in its destructor: the model's last signals come while the
// receiver's own part is already gone.
template <typename Receiver, typename Slot>
void WatchModelChanges(const QAbstractItemModel* model, Receiver* receiver, Slot changed)
{
    QObject::connect(model, &QAbstractItemModel::rowsInserted, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::dataChanged, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::modelReset, receiver, changed);
}
