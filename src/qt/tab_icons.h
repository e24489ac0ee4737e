#pragma once

#include <QIcon>

// The 16 x 16 pictures on the tabs of the object pages, on a transparent
// ground. They are drawn here so the program carries no image files.
QIcon RockIcon();
QIcon TreeIcon();
QIcon GrassIcon();
