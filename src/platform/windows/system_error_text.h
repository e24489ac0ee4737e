#pragma once

#include <string>

// The system's own words for an error code, as a reason the writer can put
// after a path: the line break and the full stop that end the system's text
// are dropped, so that it reads like the reasons of other systems.
std::string SystemErrorText(unsigned long code);
