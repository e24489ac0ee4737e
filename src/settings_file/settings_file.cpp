/*
 * Saves, loads and vets settings files through FileSystem, and each failure becomes an exception
 * that names the path. A save writes through an OutputFile and commits it only after a clean
 * write. A load reads under a size cap and hands the bytes to ReadSettingsText over a base.
 * OpenableSettingsText reads its own output back before that output may be saved.
 */
#include "settings_file/settings_file.h"

#include "platform/file_system.h"

#include <algorithm>
#include <stdexcept>

namespace {

// An empty path gets a message of its own instead of naming the path.
[[noreturn]] void RefuseToSave(const std::string& path, const std::string& reason) {
    if (path.empty())
        throw std::runtime_error("Could not save the settings: no file name was given");
    throw std::runtime_error("Could not save the settings to " + path + ": " + reason);
}

} // namespace

void SaveSettingsFile(const std::string& path, const std::string& text, FileSystem& files) {
    if (path.empty())
        RefuseToSave(path, {});
    std::string reason;
    // When Create gives no file, reason keeps what Create left in it, and a non-empty reason
    // refuses the save.
    const std::unique_ptr<OutputFile> file = files.Create(path, reason);
    // A write that failed is never committed: the file there stays whole.
    if (file) {
        // An empty string means success; Commit runs only after a write that succeeded.
        reason = file->Write(text.data(), text.size());
        if (reason.empty())
            reason = file->Commit();
    }
    if (!reason.empty())
        RefuseToSave(path, reason);
}

SettingsFileContents LoadSettingsFile(const std::string& path, const FormSettings& base,
                                      FileSystem& files) {
    std::string reason;
    // Refused by its size, before a byte of it is read.
    const std::unique_ptr<InputFile> file = files.Read(path, reason, MaxSettingsFileBytes);
    // The size refusal is recognised by its exact TooLargeReason text and reworded in whole MB,
    // truncated: a cap of 2 MiB reads "larger than 2 MB".
    if (reason == TooLargeReason(MaxSettingsFileBytes))
        reason = "it is larger than " + std::to_string(MaxSettingsFileBytes / (1024 * 1024)) +
                 " MB, too large for a settings file";
    if (!reason.empty())
        throw SettingsFileError("Could not read the settings file " + path + ": " + reason);
    // An empty reason is taken to mean that file holds the bytes.
    return ReadSettingsText(file->Bytes(), path, base);
}

std::string IgnoredKeysWarning(const std::string& path, const std::vector<std::string>& ignored) {
    std::string line = path + ": passed over what this version does not know: ";
    // At most MaxNamedKeys keys are named: with five passed over and a limit of 3, "a, b, c and 2
    // more".
    const std::size_t named = std::min(ignored.size(), MaxNamedKeys);
    for (std::size_t i = 0; i < named; ++i)
        line += (i == 0 ? "" : ", ") + ignored[i];
    if (ignored.size() > named)
        line += " and " + std::to_string(ignored.size() - named) + " more";
    return line;
}

std::string OpenableSettingsText(const FormSettings& settings) {
    std::string text = SettingsFileText(settings);
    try {
        // Read back with the same settings as base, as opening the file would read it; only
        // SettingsFileError is reworded, and other failures pass through unchanged.
        ReadSettingsText(text, "settings", settings);
    } catch (const SettingsFileError& e) {
        throw std::invalid_argument(
            std::string("These settings could not be opened again, so they are not saved: ") +
            e.what());
    }
    return text;
}

void CheckSettingsPath(const std::string& path, FileSystem& files) {
    if (path.empty())
        RefuseToSave(path, {});
    // Refuses with the same messages a save would give, for any path CannotCreate reports a reason
    // for.
    if (const std::string reason = CannotCreate(files, path); !reason.empty())
        RefuseToSave(path, reason);
}
