/*
 * Ends a message with a full stop when its last byte sorts after '.'.
 */
#include "form/error_box_text.h"

std::string ErrorBoxText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}
