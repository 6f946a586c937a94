#pragma once

#include <QWidget>

#include "app/PageContext.h"

// Page 2, "특수문자": special characters and emoticons.
class PalettePage : public QWidget {
    Q_OBJECT
public:
    PalettePage(PageContext context, QWidget* parent = nullptr);

private:
    PageContext context_;
};
