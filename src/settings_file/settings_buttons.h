#pragma once

class FileSystem;
class FormHost;
class TMainForm;

// What the window's "Save settings..." and "Open settings..." buttons do,
// the same in both windows. Each asks the host for a file through the
// system's dialog (FormHost::AskSettingsPath) and does nothing when the user
// cancels it. A failure goes to the host's error box and changes nothing.
//
// Save: the form's settings (CollectSettings) written to the file chosen,
// whole or not at all; settings no file could be opened with again
// (OpenableSettingsText) are refused before a file is asked for.
// Open: the file read over the form's settings (LoadSettingsFile) and typed
// into the form (ApplySettings); keys it passed over are named in an
// information box once they are in.
void SaveSettingsClick(TMainForm& form, FormHost& host, FileSystem& files);
void OpenSettingsClick(TMainForm& form, FormHost& host, FileSystem& files);

// Sets both as the handlers of the form's two buttons; all must outlive the
// form's controls.
void BindSettingsButtons(TMainForm& form, FormHost& host, FileSystem& files);
