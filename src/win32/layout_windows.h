#pragma once

#include <windows.h>

#include <map>
#include <string>

// The windows of the main window's layout table, each under the name of its
// row or page.
using WindowsByName = std::map<std::string, HWND>;

// A length of the table, which is laid out at 96 dots per inch, at dpi.
int Scaled(int length, int dpi);

// Makes every control and page of the table inside window, the main window,
// with its class, styles, caption and focus order; only the first page
// shows. The group boxes and the pages hold their controls as child windows
// and hand their notifications on (RouteNotification). Nothing is placed
// yet: PlaceLayoutWindows does that.
WindowsByName MakeLayoutWindows(HWND window);

// Places every window of the table for a screen of dpi dots per inch, inside
// the margin of the main window's client area, in font: the controls at
// their places scaled, the list's columns and the tab pictures scaled, and
// each page over its page control's display area.
void PlaceLayoutWindows(const WindowsByName& windows, int dpi, HFONT font);
