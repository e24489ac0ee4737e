#pragma once

#include <windows.h>

#include <random>
#include <stdexcept>
#include <string>

// Points this process's HKEY_CURRENT_USER at a new, empty key of its own for
// as long as the object lives, and deletes that key afterwards: tests that
// create and change keys meet neither each other's keys, when test programs
// run at the same time, nor the user's own.
class PrivateUserHive {
public:
    PrivateUserHive() {
        std::random_device random;
        Name = "Software\\Terrasow tests\\" + std::to_string(random());
        if (RegCreateKeyExA(HKEY_CURRENT_USER, Name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &Root, nullptr) != ERROR_SUCCESS ||
            RegOverridePredefKey(HKEY_CURRENT_USER, Root) != ERROR_SUCCESS)
            throw std::runtime_error("cannot make a private user hive");
    }
    ~PrivateUserHive() {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(Root);
        RegDeleteTreeA(HKEY_CURRENT_USER, Name.c_str());
    }
    PrivateUserHive(const PrivateUserHive&) = delete;
    PrivateUserHive& operator=(const PrivateUserHive&) = delete;

    // Whether the key exists below the private root.
    static bool HasKey(const std::string& path) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    // Sets a value below the private root, making its key when missing.
    static void SetValue(const std::string& path, const std::string& name, DWORD type,
                         const std::string& data) {
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
            throw std::runtime_error("cannot make " + path);
        const LSTATUS status =
            RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                           static_cast<DWORD>(data.size()));
        RegCloseKey(key);
        if (status != ERROR_SUCCESS)
            throw std::runtime_error("cannot set " + name);
    }

private:
    std::string Name;
    HKEY Root = nullptr;
};
