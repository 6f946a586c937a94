#pragma once

#include <memory>

#include "common/seams/Services.h"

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
    // The session is ending and nobody is there to answer: messages go to
    // standard error instead of boxes, and questions are answered No.
    void SetUnattended();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Services> services_;
};
