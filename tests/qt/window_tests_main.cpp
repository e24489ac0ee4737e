#include <QApplication>

// Each test file's tests, one after the other in one application.
int RunControlAdaptersTests(int argc, char** argv);
int RunMainWindowTests(int argc, char** argv);
int RunVariationsDialogTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // As QTEST_MAIN does: fonts at 96 dots per inch, whatever the screen has.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    const int failed = RunControlAdaptersTests(argc, argv) + RunMainWindowTests(argc, argv) +
                       RunVariationsDialogTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
