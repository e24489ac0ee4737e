#include "clock.h"
#include "guid.h"
#include "main_form.h"
#include "message_boxes.h"
#include "settings_store.h"
#include "special_folder.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The display name follows the application name; setting it as well
    // would make Qt append it to the window's caption.
    QApplication::setApplicationName(QLatin1String(ApplicationTitle));

    const std::unique_ptr<SettingsStore> settings = UserSettingsStore();
    SystemGuidSource guids;
    SystemClock clock;
    QtMessageBoxes boxes;
    TMainForm form(
        {*settings, guids, clock, boxes, [] { return GetSpecialFolderPath(sfPersonal); }});
    form.show();
    return QApplication::exec();
}
