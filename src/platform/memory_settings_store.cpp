#include "platform/settings_store.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

class MemoryKey final : public SettingsKey {
public:
    explicit MemoryKey(MemorySettingsStore::Key& values) : Values(values) {}

    std::optional<SettingsValueInfo> QueryValue(const std::string& name) override {
        auto it = Values.find(name);
        if (it == Values.end())
            return std::nullopt;
        return SettingsValueInfo{it->second.Type, it->second.Data.size()};
    }

    std::optional<std::string> ReadValue(const std::string& name) override {
        auto it = Values.find(name);
        if (it == Values.end())
            return std::nullopt;
        return it->second.Data;
    }

private:
    MemorySettingsStore::Key& Values;
};

} // namespace

std::unique_ptr<SettingsKey> MemorySettingsStore::OpenOrCreateKey(const std::string& path) {
    if (Key* key = FindKey(path))
        return std::make_unique<MemoryKey>(*key);
    if (!Writable)
        return nullptr;
    return std::make_unique<MemoryKey>(Keys[Lower(path)]);
}

MemorySettingsStore::Key* MemorySettingsStore::FindKey(const std::string& path) {
    auto it = Keys.find(Lower(path));
    return it == Keys.end() ? nullptr : &it->second;
}

void MemorySettingsStore::SetText(const std::string& path, const std::string& name,
                                  const std::string& text, std::uint32_t type) {
    SetRaw(path, name, type, text + '\0');
}

void MemorySettingsStore::SetRaw(const std::string& path, const std::string& name,
                                 std::uint32_t type, std::string data) {
    Keys[Lower(path)][name] = Value{type, std::move(data)};
}
