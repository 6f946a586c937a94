#pragma once

#include <QWidget>

class Clipboard;
class KoreanLineEdit;
class QCheckBox;
class QLineEdit;
class QToolButton;

// The lower half of the "한글 발음" page: Korean text in, its pronunciation
// out, transcribed again on every change, with the three options that shape
// it and the auto-copy box.
class TranscriptionPanel : public QWidget {
    Q_OBJECT
public:
    // The Korean field holds at most this many characters: every change
    // transcribes and lays out both fields whole, which a pasted book would
    // make take minutes.
    static constexpr int kMaxKoreanLength = 10000;

    TranscriptionPanel(Clipboard& clipboard, QWidget* parent = nullptr);

    KoreanLineEdit* edCoreano() const { return edCoreano_; }
    QLineEdit* edPronuncia() const { return edPronuncia_; }
    QToolButton* sbtnAddToList() const { return sbtnAddToList_; }

public slots:
    void edCoreanoChange();
    void edPronunciaChange();
    void ckbInserirSilableMarkClick();
    void ckbInserirSlashClick();
    void chkOTransformClick();
    void SpeedButton22Click();

private:
    // The shown pronunciation, trimmed; nothing when that is empty.
    void CopyPronunciation();
    QCheckBox* MakeCheckBox(const char* name, const QString& caption, bool checked);

    Clipboard& clipboard_;
    KoreanLineEdit* edCoreano_ = nullptr;
    QLineEdit* edPronuncia_ = nullptr;
    QToolButton* sbtnAddToList_ = nullptr;
    QToolButton* speedButton22_ = nullptr;
    QCheckBox* ckbInserirSilableMark_ = nullptr;
    QCheckBox* ckbInserirSlash_ = nullptr;
    QCheckBox* chkOTransform_ = nullptr;
    QCheckBox* ckbAutocopyPronuncia_ = nullptr;
};
