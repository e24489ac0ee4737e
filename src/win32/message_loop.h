#pragma once

#include <windows.h>

// Runs the program's messages until the main window ends the loop, and
// gives the loop's exit code. Keys go through the window's dialog keys
// first: Tab and Shift+Tab move the focus in focus order, and Alt with a
// button's underlined letter presses the button.
int RunMessageLoop(HWND window);
