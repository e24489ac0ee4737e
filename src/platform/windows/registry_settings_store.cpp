/*
 * Gives settings keys held in the Windows registry under HKEY_CURRENT_USER. OpenOrCreateKey opens
 * the key at a path, creating it if absent, and wraps the handle in a RegistryKey that closes it
 * when destroyed. The key reports a value's type and size, or reads its bytes into a string.
 * DescribeValue spells out a value's full registry path for messages.
 */
#include "platform/registry_settings_store.h"

#include <windows.h>

namespace {

class RegistryKey final : public SettingsKey {
public:
    explicit RegistryKey(HKEY key) : Key(key) {}
    ~RegistryKey() override { RegCloseKey(Key); }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    std::optional<SettingsValueInfo> QueryValue(const std::string& name) override {
        DWORD type = 0;
        DWORD size = 0;
        // With no buffer the call only fills in the type and size; a missing value or any failure
        // gives nullopt.
        if (RegQueryValueExA(Key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        return SettingsValueInfo{type, size};
    }

    std::optional<std::string> ReadValue(const std::string& name) override {
        std::string data;
        DWORD size = 0;
        LSTATUS status = RegQueryValueExA(Key, name.c_str(), nullptr, nullptr, nullptr, &size);
        // The value may grow between the size query and the read.
        while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
            data.resize(size);
            // On ERROR_MORE_DATA, size now holds the larger length needed, and the loop resizes
            // and reads again.
            status = RegQueryValueExA(Key, name.c_str(), nullptr, nullptr,
                                      reinterpret_cast<BYTE*>(data.data()), &size);
            if (status == ERROR_SUCCESS) {
                // The size of a text asked without a buffer may count more
                // bytes than its 8-bit form has.
                data.resize(size);
                return data;
            }
        }
        // Any other status, a missing value included, ends the loop here.
        return std::nullopt;
    }

private:
    HKEY Key;
};

} // namespace

std::unique_ptr<SettingsKey> RegistrySettingsStore::OpenOrCreateKey(const std::string& path) {
    HKEY key = nullptr;
    // The key is non-volatile, so it and its values outlive a restart.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<RegistryKey>(key);
}

std::string RegistrySettingsStore::DescribeValue(const std::string& path,
                                                 const std::string& name) const {
    return "the registry value HKEY_CURRENT_USER\\" + path + '\\' + name;
}
