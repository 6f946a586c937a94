#pragma once

#include <QIcon>

// The small picture of a main-menu item, from the desktop's icon theme when it
// has one, else drawn here; a null icon for items without a picture.
QIcon MenuPicture(const QString& itemName);
