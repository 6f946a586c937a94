#pragma once

#include <memory>

#include "app/seams/Services.h"

class QWidget;

// The real services: Qt's dialogs and clipboard, the desktop's shell.
class QtServices {
public:
    QtServices();
    ~QtServices();
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    Services& services() { return *services_; }
    // Parent of the dialogs, once the main window exists.
    void SetDialogParent(QWidget* parent);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Services> services_;
};
