#include "platform/form.h"
#include "app/registerall.h"
#include "core/fonts.h"
#include "platform/memoryreuse.h"
#include "platform/usage.h"
#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    zv::answerHelp(argc, argv,
                   "usage: zelvarin6\n"
                   "Starts the teaching program at its main menu. Qt's own options (-platform, -style) are taken.");
    zv::keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvarin6"));
    // Windows are hidden, not closed, when they unload; the program decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    zv::installFontSubstitutions();
    zv::registerAllWindows();
    zv::Form* menu = zv::Forms::show(QStringLiteral("Zelvarin"));
    if (!menu) return 1;
    // For start-up measurements: leave as soon as the main menu has been painted.
    if (qEnvironmentVariableIsSet("ZV_EXIT_AFTER_FIRST_PAINT")) {
        menu->repaint();
        QTimer::singleShot(0, &app, [] { QApplication::exit(0); });
    }
    return app.exec();
}
