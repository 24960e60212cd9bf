// Quindo, the x-y data plotter: a program of its own, started beside the teaching program.
#include "platform/form.h"
#include "plotter/xyin.h"
#include "core/fonts.h"
#include "platform/usage.h"
#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    zv::answerHelp(argc, argv,
                   "usage: quindo\n"
                   "Starts the x-y plotter at its data window. Qt's own options (-platform, -style) are taken.");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUINDO"));
    // Windows are hidden when they unload; the program ends when the last one has gone.
    QApplication::setQuitOnLastWindowClosed(false);
    zv::installFontSubstitutions();
    quindo::xyin* w = quindo::Main();
    if (!w) return 1;
    // For start-up measurements: leave as soon as the data window has been painted.
    if (qEnvironmentVariableIsSet("ZV_EXIT_AFTER_FIRST_PAINT")) {
        w->repaint();
        QTimer::singleShot(0, &app, [] { QApplication::exit(0); });
    }
    return app.exec();
}
