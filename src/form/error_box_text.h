#pragma once

#include <string>

// A failure's message as the error box shows it: ended by a full stop unless
// it is empty or already ends in "." or a byte that sorts before it, such as
// "!" or ")".
std::string ErrorBoxText(std::string message);
