#include "portuguese/CapitalMode.h"

#include <QAbstractButton>

#include "portuguese/SimpleCase.h"

CapitalMode::CapitalMode(QStringList& letters, QObject* parent) : QObject(parent), letters_(letters) {}

void CapitalMode::AttachPanel(QAbstractButton* toggle, const LetterButtons& letters)
{
    panelToggle_ = Attach(toggle, letters, panelLetters_);
    connect(toggle, &QAbstractButton::clicked, this, &CapitalMode::sbtnCapClick);
}

void CapitalMode::AttachSideBar(QAbstractButton* toggle, const LetterButtons& letters)
{
    sideToggle_ = Attach(toggle, letters, sideLetters_);
    connect(toggle, &QAbstractButton::clicked, this, &CapitalMode::sbtnCapSideClick);
}

QAbstractButton* CapitalMode::Attach(QAbstractButton* toggle, const LetterButtons& letters, LetterButtons& slot)
{
    slot = letters;
    toggle->setCheckable(true);
    ShowOn(toggle);
    return toggle;
}

void CapitalMode::sbtnCapClick()
{
    Switch();
}

void CapitalMode::sbtnCapSideClick()
{
    Switch();
}

void CapitalMode::ShowOn(QAbstractButton* toggle)
{
    if (toggle) toggle->setChecked(on_);
}

void CapitalMode::Switch()
{
    // A click has already flipped the clicked toggle; both follow the mode.
    on_ = !on_;
    ShowOn(panelToggle_);
    ShowOn(sideToggle_);
    for (QString& letter : letters_) letter = on_ ? portuguese::Upper(letter) : portuguese::Lower(letter);
    RefreshAccentCaptions();
}

void CapitalMode::RefreshAccentCaptions()
{
    for (const LetterButtons* buttons : {&panelLetters_, &sideLetters_}) {
        for (int i = 0; i < kLetterCount && i < letters_.size(); ++i) {
            if (QAbstractButton* button = (*buttons)[static_cast<std::size_t>(i)]) button->setText(letters_[i]);
        }
    }
}
