#pragma once

#include <string>
#include <string_view>

// Text from outside (a settings file, a name in it) as a message shows it. Control characters (C0,
// DEL and C1) and bytes that belong to no UTF-8 character are written as
// escapes: "\t", "\n", "\r", "\x1b", "\x7f", "\u009b", "\xff". A message printed on a
// terminal then can neither move its cursor, clear it, colour it nor ring its
// bell, whatever the file holds. Every other character is kept, letters
// beyond ASCII included.
std::string ShownText(std::string_view text);

// The same, but a byte that belongs to no UTF-8 character is kept as it is:
// for what a program prints on its terminal, whose text on Windows is in the
// system's code page, where such bytes are letters.
std::string TerminalText(std::string_view text);
