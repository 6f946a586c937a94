#pragma once

#include <QWidget>

#include "app/PageContext.h"

class QPlainTextEdit;

// Page 0, "포르투갈어 쓰기": the Portuguese editor with its accent panel.
class EditorPage : public QWidget {
    Q_OBJECT
public:
    EditorPage(PageContext context, QWidget* parent = nullptr);

    QPlainTextEdit* Memo1() const { return memo_; }
    void SetDirectInputControlsVisible(bool visible);

private:
    PageContext context_;
    QPlainTextEdit* memo_ = nullptr;
};
