#pragma once

#include "platform/settings_store.h"

// The settings store of Windows: the registry's current-user hive, through
// its 8-bit functions. A key is opened for full access and created,
// non-volatile, when it is missing; values come back as the registry holds
// them (an expandable text keeps its %VAR% references).
class RegistrySettingsStore final : public SettingsStore {
public:
    std::unique_ptr<SettingsKey> OpenOrCreateKey(const std::string& path) override;
    // "the registry value HKEY_CURRENT_USER\<path>\<name>", as regedit shows
    // the way to it.
    std::string DescribeValue(const std::string& path, const std::string& name) const override;
};
