#pragma once

#include "platform/file_system.h"
#include "platform/settings_store.h"

#include <filesystem>

// The settings store of systems without a registry: one per-user text file in
// the registry's export syntax, so that keys exported on Windows can be
// dropped in as they are.
//
// The file starts with "Windows Registry Editor Version 5.00" or "REGEDIT4"
// (an empty file is an empty store). Sections name keys under
// HKEY_CURRENT_USER; paths passed to OpenOrCreateKey are relative to it.
// Keys and value names match without regard to ASCII case. Values:
//   "Name"="text"        String, the text's 8-bit bytes and a closing zero
//                        (only \" and \\ are escapes)
//   "Name"=dword:2a      DWord, 4 bytes little-endian
//   "Name"=hex:01,02     Binary; hex(N): gives type N; "\" continues a line
//   "Name"=-             the value is absent
//   @=...                the unnamed value
// Lines starting with ";" are comments; [-Key] removes a key and its subkeys.
// In a version 5.00 file the hex data of the text types (1, 2 and 7) is
// UTF-16LE, as regedit writes it, and becomes 8-bit bytes: code units below
// 256 as that byte, others as '?'. In a REGEDIT4 file it is 8-bit already.
//
// The file is the user's: when it is missing (nothing at its path, not even a
// link) it is made, holding the asked key alone, empty; a file that exists is
// never written. A key an existing file lacks, and every key of a file that
// cannot be read or parsed or of a link that leads nowhere, counts as one
// that can be neither opened nor created. A link to a file is read through.
class RegFileSettingsStore final : public SettingsStore {
public:
    // The store in this file, written through files. An empty path is a
    // store without a file, in which no key can be opened.
    RegFileSettingsStore(std::filesystem::path file, FileSystem& files);

    // Reads the file afresh on every call; the key holds the values as they
    // were read then.
    std::unique_ptr<SettingsKey> OpenOrCreateKey(const std::string& path) override;
    // "the settings file <file>", whatever the key and value: the file shows
    // them to whoever opens it.
    std::string DescribeValue(const std::string& path, const std::string& name) const override;

    const std::filesystem::path& File() const { return FilePath; }

private:
    std::filesystem::path FilePath;
    FileSystem& Files;
};

// terrasow/user.reg in the user's settings folder (sfAppData):
// $XDG_CONFIG_HOME/terrasow/user.reg, else $HOME/.config/terrasow/user.reg,
// where empty or relative variables count as unset; empty when there is no
// such folder.
std::filesystem::path DefaultSettingsFilePath();
