/*
 * Answers an open key's queries from a value map held in memory, its own copy or a caller's; names
 * are lowered before lookup, as the map's keys are.
 */
#include "platform/settings_store.h"

#include "text/ascii.h"

SettingsValuesKey::SettingsValuesKey(SettingsValues values)
    : Own(std::move(values)), Values(&Own) {}

SettingsValuesKey::SettingsValuesKey(const SettingsValues* values) : Values(values) {}

std::optional<SettingsValueInfo> SettingsValuesKey::QueryValue(const std::string& name) {
    const auto it = Values->find(LowerAscii(name));
    if (it == Values->end())
        return std::nullopt;
    // Size is the raw data's length, so a text's closing zero counts.
    return SettingsValueInfo{it->second.Type, it->second.Data.size()};
}

std::optional<std::string> SettingsValuesKey::ReadValue(const std::string& name) {
    const auto it = Values->find(LowerAscii(name));
    if (it == Values->end())
        return std::nullopt;
    return it->second.Data;
}
