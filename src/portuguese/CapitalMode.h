#pragma once

#include <QObject>
#include <QStringList>

#include <array>

class QAbstractButton;

// Capital mode: the fifteen accent letters in upper or lower case, shown by
// two toggles (sbtnCap on the accent panel, sbtnCapSide on the side bar) that
// both stay pressed while it is on.
class CapitalMode : public QObject {
    Q_OBJECT
public:
    static constexpr int kLetterCount = 15;
    using LetterButtons = std::array<QAbstractButton*, kLetterCount>;

    // `letters` is the window's AccentLetters table.
    CapitalMode(QStringList& letters, QObject* parent = nullptr);

    void AttachPanel(QAbstractButton* toggle, const LetterButtons& letters);
    void AttachSideBar(QAbstractButton* toggle, const LetterButtons& letters);

    bool IsOn() const { return on_; }

public slots:
    void sbtnCapClick();
    void sbtnCapSideClick();
    // Captions from the table: panel buttons first, then the side bar's.
    void RefreshAccentCaptions();

private:
    QAbstractButton* Attach(QAbstractButton* toggle, const LetterButtons& letters, LetterButtons& slot);
    void Switch();
    void ShowOn(QAbstractButton* toggle);

    QStringList& letters_;
    bool on_ = false;
    QAbstractButton* panelToggle_ = nullptr;
    QAbstractButton* sideToggle_ = nullptr;
    LetterButtons panelLetters_{};
    LetterButtons sideLetters_{};
};
