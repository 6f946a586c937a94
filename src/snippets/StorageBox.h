#pragma once

#include <QFrame>

#include "app/PageContext.h"

// The storage box of snippets along the window's right edge.
class StorageBox : public QFrame {
    Q_OBJECT
public:
    StorageBox(PageContext context, QWidget* parent = nullptr);

    void LoadStorageBox();
    void SaveStorageBox();
    void SetDirectInputControlsVisible(bool visible);

private:
    PageContext context_;
};
