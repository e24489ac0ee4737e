#pragma once

#include <windows.h>

// The sizes of a drop-down list box (a combo box of style CBS_DROPDOWNLIST).
// The height a combo box is given is its height dropped down; the height it
// shows closed follows from its font, unless its selection field is sized.

// Makes the closed box height high, as the edits beside it are, whatever its
// font: the field is sized to leave room for the box's own frame.
void SetClosedHeight(HWND box, int height);

// Lets the list drop down far enough to show every row the box holds, with
// no scroll bar; after its rows or its font change.
void FitDropDownToRows(HWND box);
