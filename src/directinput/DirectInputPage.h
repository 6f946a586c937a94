#pragma once

#include <QWidget>

#include "app/PageContext.h"

// Page 3, "외부 프로그램으로 바로 넣기": the list of target programs.
class DirectInputPage : public QWidget {
    Q_OBJECT
public:
    DirectInputPage(PageContext context, QWidget* parent = nullptr);

    void ReloadAppList();

private:
    PageContext context_;
};
