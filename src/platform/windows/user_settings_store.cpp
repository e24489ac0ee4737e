/*
 * Makes the registry the store for the user's settings.
 */
#include "platform/registry_settings_store.h"

std::unique_ptr<SettingsStore> UserSettingsStore() {
    return std::make_unique<RegistrySettingsStore>();
}
