/*
 * Creates the user's settings store on the default settings file path.
 */
#include "platform/reg_file_settings_store.h"

std::unique_ptr<SettingsStore> UserSettingsStore() {
    return std::make_unique<RegFileSettingsStore>(DefaultSettingsFilePath(), SystemFiles());
}
