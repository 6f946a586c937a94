#pragma once

#include "portuguese/MultiColumnMenu.h"

// PopupMenuInstant: accented letters, endings and phonetic signs in four
// columns, opened from the side bar; its captions never change.
class InstantMenu : public MultiColumnMenu {
    Q_OBJECT
public:
    explicit InstantMenu(QWidget* parent = nullptr);
};
