#include "settings_file/settings_file.h"

#include "platform/file_system.h"

void SaveSettingsFile(const std::string& path, const std::string& text, FileSystem& files) {
    std::string reason;
    const std::unique_ptr<OutputFile> file = files.Create(path, reason);
    if (file) {
        reason = file->Write(text.data(), text.size());
        const std::string committed = file->Commit();
        if (reason.empty())
            reason = committed;
    }
    if (!reason.empty())
        throw std::runtime_error("Could not save the settings to " + path + ": " + reason);
}

SettingsFileContents LoadSettingsFile(const std::string& path, const FormSettings& base,
                                      FileSystem& files) {
    std::string reason;
    // Refused by its size, before a byte of it is read.
    const std::unique_ptr<InputFile> file = files.Read(path, reason, MaxSettingsFileBytes);
    if (reason == TooLargeReason(MaxSettingsFileBytes))
        reason = "it is larger than " + std::to_string(MaxSettingsFileBytes / (1024 * 1024)) +
                 " MB, too large for a settings file";
    if (!reason.empty())
        throw SettingsFileError("Could not read the settings file " + path + ": " + reason);
    return ReadSettingsText(file->Bytes(), path, base);
}

std::string IgnoredKeysWarning(const std::string& path, const std::vector<std::string>& ignored) {
    std::string line = path + ": passed over what this version does not know: ";
    for (const std::string& key : ignored)
        line += (&key == &ignored.front() ? "" : ", ") + key;
    return line;
}
