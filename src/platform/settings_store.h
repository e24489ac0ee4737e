#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The per-user settings store: a hierarchy of keys holding typed, named
// values, with the registry's type codes so that its type rules keep their
// meaning on every system.
namespace SettingsType {
inline constexpr std::uint32_t String = 1;       // text
inline constexpr std::uint32_t ExpandString = 2; // text with unexpanded %VAR% references
inline constexpr std::uint32_t Binary = 3;
inline constexpr std::uint32_t DWord = 4;
inline constexpr std::uint32_t MultiString = 7;
inline constexpr std::uint32_t QWord = 11;
} // namespace SettingsType

struct SettingsValueInfo {
    std::uint32_t Type = 0;
    std::size_t Size = 0; // bytes of data, a text's closing zero included
};

// An open key. Closing it is destroying it.
class SettingsKey {
public:
    virtual ~SettingsKey() = default;
    // Type and size of a named value, or nothing when the key has no such value.
    virtual std::optional<SettingsValueInfo> QueryValue(const std::string& name) = 0;
    // The value's raw data (a text's closing zero included), or nothing when
    // it has gone since it was queried.
    virtual std::optional<std::string> ReadValue(const std::string& name) = 0;
};

// A value as a store holds it: its type and its raw data, a text's closing
// zero included.
struct SettingsValue {
    std::uint32_t Type = SettingsType::String;
    std::string Data;
};
// A key's values by name in lower case: names match without regard to case,
// as the registry's do.
using SettingsValues = std::map<std::string, SettingsValue>;

// An open key over values held in memory: its own copy, or a view of values
// that outlive it.
class SettingsValuesKey final : public SettingsKey {
public:
    explicit SettingsValuesKey(SettingsValues values);
    explicit SettingsValuesKey(const SettingsValues* values);
    std::optional<SettingsValueInfo> QueryValue(const std::string& name) override;
    std::optional<std::string> ReadValue(const std::string& name) override;

private:
    SettingsValues Own;
    const SettingsValues* Values;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Opens the key below the current user's root for reading and writing,
    // creating it, empty, when it is missing. Nothing when it can be neither
    // opened nor created. The path uses "\" between its parts.
    virtual std::unique_ptr<SettingsKey> OpenOrCreateKey(const std::string& path) = 0;
    // Where the named value of that key lives, as a user would look for it,
    // for messages about a value that came from there: "the settings file
    // /home/jane/.config/terrasow/user.reg".
    virtual std::string DescribeValue(const std::string& path, const std::string& name) const = 0;
};

// The current user's own store: the registry on Windows, the settings file of
// RegFileSettingsStore elsewhere.
std::unique_ptr<SettingsStore> UserSettingsStore();

// A store held in memory, for tests and for runs that must not touch the
// user's settings.
class MemorySettingsStore final : public SettingsStore {
public:
    std::unique_ptr<SettingsKey> OpenOrCreateKey(const std::string& path) override;
    // "the value <path>\<name> held in memory"
    std::string DescribeValue(const std::string& path, const std::string& name) const override;

    // Key paths and value names compare without regard to case, as the
    // registry's do.
    SettingsValues* FindKey(const std::string& path);
    void SetText(const std::string& path, const std::string& name, const std::string& text,
                 std::uint32_t type = SettingsType::String);
    void SetRaw(const std::string& path, const std::string& name, std::uint32_t type,
                std::string data);

    bool Writable = true; // false: keys that are missing cannot be created

private:
    std::map<std::string, SettingsValues> Keys; // by lower-case path
};
