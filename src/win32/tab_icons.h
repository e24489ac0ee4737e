#pragma once

#include "form/main_form_layout.h"

#include <windows.h>

// Gives the tab control the pictures of its tabs, drawn for dpi, at the
// places TabIconIndex gives; the pictures it had are destroyed.
void SetTabIcons(HWND tabs, int dpi);

// Destroys the tab control's pictures, which it does not own.
void DropTabIcons(HWND tabs);

// The picture's place among the tab control's, or -1 for TabIcon::None.
int TabIconIndex(TabIcon icon);
