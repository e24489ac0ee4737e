/*
 * Keeps settings in memory, keyed by the LowerAscii form of the path, so key lookups ignore ASCII
 * case. Value names are lowered the same way when they are set.
 */
#include "platform/settings_store.h"

#include "text/ascii.h"

std::unique_ptr<SettingsKey> MemorySettingsStore::OpenOrCreateKey(const std::string& path) {
    if (SettingsValues* key = FindKey(path))
        return std::make_unique<SettingsValuesKey>(key);
    // An existing key opens even when the store is not writable; only making a new key is refused,
    // with null.
    if (!Writable)
        return nullptr;
    return std::make_unique<SettingsValuesKey>(&Keys[LowerAscii(path)]);
}

std::string MemorySettingsStore::DescribeValue(const std::string& path,
                                               const std::string& name) const {
    return "the value " + path + '\\' + name + " held in memory";
}

SettingsValues* MemorySettingsStore::FindKey(const std::string& path) {
    auto it = Keys.find(LowerAscii(path));
    return it == Keys.end() ? nullptr : &it->second;
}

void MemorySettingsStore::SetText(const std::string& path, const std::string& name,
                                  const std::string& text, std::uint32_t type) {
    // The text is stored with a terminating zero byte added, so "ab" is kept as three bytes.
    SetRaw(path, name, type, text + '\0');
}

void MemorySettingsStore::SetRaw(const std::string& path, const std::string& name,
                                 std::uint32_t type, std::string data) {
    Keys[LowerAscii(path)][LowerAscii(name)] = SettingsValue{type, std::move(data)};
}
