// The program's icon: the one its desktop entry names (Icon=sonavel), built into the program at every
// size that `cmake --install` puts into the hicolor theme, so that its windows show it whether or not
// the program is installed.
#pragma once

#include <QIcon>

namespace sonavel::desktop {

// The icon with one image per installed PNG size (16 to 256 px).
QIcon applicationIcon();

// Gives every window of the application that icon. Call once the QApplication exists.
void setApplicationIcon();

}  // namespace sonavel::desktop
