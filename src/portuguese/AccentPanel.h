#pragma once

#include <QFrame>
#include <QList>

#include "portuguese/CapitalMode.h"

class QCheckBox;
class QComboBox;
class QToolButton;

// panelAccent: the option boxes, the symbol buttons, the capital toggle with
// the accent letters, and the editor's command buttons, above the editor.
class AccentPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 160;

    explicit AccentPanel(QWidget* parent = nullptr);

    QCheckBox* ckbAutoCopyMemo() const { return autoCopy_; }
    QCheckBox* ckbAutoAcentos() const { return autoAccents_; }
    QToolButton* sbtnCorrigirAcentos() const { return composeNow_; }
    QCheckBox* ckbAutoRestore() const { return autoRestore_; }
    QCheckBox* ckbSpelling() const { return spelling_; }
    // Brazilian (index 0) or European Portuguese (index 1).
    QComboBox* cmbDictionaryLanguage() const { return language_; }
    QToolButton* sbtnCap() const { return capital_; }
    QToolButton* sbtnCopiarAgora() const { return copyNow_; }
    QToolButton* sbtnOpen() const { return open_; }
    QToolButton* sbtnSaveTo() const { return save_; }
    QToolButton* sbtnEmpty() const { return empty_; }

    // The 34 buttons that insert their caption: the symbols, then the letters.
    const QList<QToolButton*>& InsertingButtons() const { return inserting_; }
    // The 15 buttons whose captions follow capital mode, in table order.
    const CapitalMode::LetterButtons& LetterButtons() const { return letters_; }

private:
    QToolButton* AddCharacterButton(const char* name, const char* caption);
    QToolButton* AddCommandButton(const char* name, const QString& caption);

    QCheckBox* autoCopy_ = nullptr;
    QCheckBox* autoAccents_ = nullptr;
    QToolButton* composeNow_ = nullptr;
    QCheckBox* autoRestore_ = nullptr;
    QCheckBox* spelling_ = nullptr;
    QComboBox* language_ = nullptr;
    QToolButton* capital_ = nullptr;
    QToolButton* copyNow_ = nullptr;
    QToolButton* open_ = nullptr;
    QToolButton* save_ = nullptr;
    QToolButton* empty_ = nullptr;
    QList<QToolButton*> inserting_;
    CapitalMode::LetterButtons letters_{};
};
