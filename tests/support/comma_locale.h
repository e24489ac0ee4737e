#pragma once

#include <clocale>
#include <cstring>

// While it lives, the C library's locale is one that writes 1,5 for 1.5, as
// the Qt window's is for many users (Qt takes the user's locale); "C" again
// after. Active() is false where no such locale is installed
// (scripts/install-deps makes de_DE.UTF-8; Windows knows "German").
class CommaLocale {
public:
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "German"}) {
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                active = true;
                return;
            }
        }
        std::setlocale(LC_ALL, "C");
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return active; }

private:
    bool active = false;
};
