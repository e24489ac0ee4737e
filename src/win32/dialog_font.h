#pragma once

#include <windows.h>

// The system's font for dialogs and message boxes (Segoe UI on today's
// Windows) at the layout's point size, whatever size the desktop uses, for a
// screen of dpi dots per inch. The caller deletes it.
HFONT MakeDialogFont(int dpi);
