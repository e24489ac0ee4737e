#pragma once

#include <string>
#include <string_view>

// Text from a settings file as a message shows it. Control characters (C0,
// DEL and C1) and bytes that belong to no UTF-8 character are written as
// escapes: "\t", "\n", "\r", "\x1b", "\x7f", "\u009b", "\xff". A message printed on a
// terminal then can neither move its cursor, clear it, colour it nor ring its
// bell, whatever the file holds. Every other character is kept, letters
// beyond ASCII included.
std::string ShownText(std::string_view text);
