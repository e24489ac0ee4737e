#include "map/map.h"
#include "platform/settings_store.h"

#include <stdexcept>

namespace {

// Reads a text value as the registry gives it: missing or zero bytes long is
// the empty text; otherwise it must be text, and ends at its first zero.
std::string ReadText(SettingsKey& key, const std::string& name) {
    const auto info = key.QueryValue(name);
    if (!info || info->Size == 0)
        return {};
    const auto data = key.ReadValue(name);
    if (!data)
        throw std::runtime_error("Failed to get data for '" + name + "'");
    if (info->Type != SettingsType::String && info->Type != SettingsType::ExpandString)
        throw std::runtime_error("Invalid data type for '" + name + "'");
    return data->substr(0, data->find('\0'));
}

void ResetRegions(TMap& map) {
    map.Regions.Clear();
    map.Regions.Add();
}

} // namespace

void LoadDefaults(TMap& map, SettingsStore& settings) {
    map.Name = "my_map";
    map.ScreenName = "My Map";
    map.Description = "This is my map.";

    try {
        if (auto key = settings.OpenOrCreateKey(EditorSaveKeyPath)) {
            map.Author = ReadText(*key, EditorAuthorValue);
            map.Copyright = ReadText(*key, EditorCopyrightValue);
        } else {
            map.Author = "Your Name";
            map.Copyright = "Copyright 2002";
        }
    } catch (...) {
        ResetRegions(map);
        throw;
    }
    ResetRegions(map);
}
