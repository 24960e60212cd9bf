#include "form.h"
#include "registerall.h"
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvarin6"));
    // Windows are hidden, not closed, when they unload; the program decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    zv::installFontSubstitutions();
    zv::registerAllWindows();
    if (!zv::Forms::show(QStringLiteral("Zelvarin"))) return 1;
    return app.exec();
}
