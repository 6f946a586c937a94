#pragma once

#include <QWidget>

#include "app/PageContext.h"

class QLineEdit;

// Page 1, "한글 발음": Hangul pronunciation and the saved list.
class PronunciationPage : public QWidget {
    Q_OBJECT
public:
    PronunciationPage(PageContext context, QWidget* parent = nullptr);

    QLineEdit* edCoreano() const { return edCoreano_; }

    void LoadPronunciationList();
    void SavePronunciationList();
    void SetDirectInputControlsVisible(bool visible);

private:
    PageContext context_;
    QLineEdit* edCoreano_ = nullptr;
};
