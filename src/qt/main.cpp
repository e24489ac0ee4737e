#include "form/form_host.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/guid.h"
#include "platform/heap_pages.h"
#include "platform/interrupt.h"
#include "platform/settings_store.h"
#include "platform/special_folder.h"
#include "qt/main_window.h"
#include "qt/message_boxes.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    UseLargePagesForHeap();
    IgnoreFileSizeLimitSignal();
    QApplication app(argc, argv);
    // The display name follows the application name; setting it as well
    // would make Qt append it to the window's caption.
    QApplication::setApplicationName(QLatin1String(ApplicationTitle));

    const std::unique_ptr<SettingsStore> settings = UserSettingsStore();
    SystemGuidSource guids;
    SystemClock clock;
    QtMessageBoxes boxes;
    MainWindow window(
        {*settings, guids, clock, SystemFiles(), [] { return GetSpecialFolderPath(sfPersonal); }},
        boxes);
    window.show();
    return QApplication::exec();
}
