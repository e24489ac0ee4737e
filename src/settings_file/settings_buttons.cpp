#include "settings_file/settings_buttons.h"

#include "form/form_host.h"
#include "form/form_settings.h"
#include "form/main_form.h"
#include "settings_file/settings_file.h"

#include <exception>
#include <functional>

namespace {

// A failure ends the handler and goes to the error box, as the form's own
// handlers' do.
void Reporting(FormHost& host, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& failure) {
        host.ShowFailure(failure.what());
    }
}

} // namespace

void SaveSettingsClick(TMainForm& form, FormHost& host, FileSystem& files) {
    Reporting(host, [&] {
        // What the form cannot save is said before a file is asked for.
        const std::string text = OpenableSettingsText(CollectSettings(form));
        const std::string path = host.AskSettingsPath(SettingsDialog::Save);
        if (!path.empty())
            SaveSettingsFile(path, text, files);
    });
}

void OpenSettingsClick(TMainForm& form, FormHost& host, FileSystem& files) {
    Reporting(host, [&] {
        const std::string path = host.AskSettingsPath(SettingsDialog::Open);
        if (path.empty())
            return;
        const SettingsFileContents file = LoadSettingsFile(path, CollectSettings(form), files);
        ApplySettings(form, file.Settings);
        if (!file.Ignored.empty())
            host.ShowInfo(IgnoredKeysWarning(path, file.Ignored));
    });
}

void BindSettingsButtons(TMainForm& form, FormHost& host, FileSystem& files) {
    form.btnSaveSettings.OnClick = [&] { SaveSettingsClick(form, host, files); };
    form.btnOpenSettings.OnClick = [&] { OpenSettingsClick(form, host, files); };
}
