#pragma once

#include "form/form_settings.h"
#include "settings_file/file_keys.h"

#include <string_view>

// What Generate would refuse of the settings a file gave, found as the file
// is read, by Generate's own checks and in their words: the map's texts the
// game reads and each region name (CheckGasTexts, CheckRegionFolderNames, a
// name in a world of the settings' size), the region size, and each region's
// type lists and coverages (CheckCanLayOut: a kind to place with no type
// selected, more objects than a region holds). A fault fails with
// SettingsFileError (KeyFailure) at the first key the file gave of those that
// make it; a fault the file has no part in is the form's own, and is left to
// Generate.
void CheckGivenSettings(const FormSettings& settings, const GivenKeys& given,
                        std::string_view source);
