#pragma once

#include "form/form_host.h"
#include "form/main_form.h"

#include <QWidget>

#include <memory>

class MessageBoxes;

// The main window in Qt: the controls of the layout table, adapted to the
// form, which does all the rest. The window is the form's host: it shows the
// boxes through MessageBoxes, the busy cursor while Generate runs, and
// closes when asked.
class MainWindow final : public QWidget, private FormHost {
public:
    // Makes the controls and the form, whose first reset fills them; the
    // window is centred on the screen with the focus in its first control,
    // and not yet shown. The services and boxes must outlive the window.
    MainWindow(MainFormServices services, MessageBoxes& boxes, QWidget* parent = nullptr);

    TMainForm& Form() { return *MainForm; }

private:
    void ShowInfo(const std::string& text) override;
    void ShowFailure(const std::string& message) override;
    void SetBusy(bool busy) override;
    void Close() override;
    std::string AskSettingsPath(SettingsDialog dialog) override;

    MessageBoxes& Boxes;
    std::unique_ptr<TMainForm> MainForm;
};
