// Test entry point: one QApplication for the whole run, message boxes answered
// automatically (a modal box would block a headless run), program end disabled.
#include "platform/form.h"
#include "platform/messages.h"
#include "core/fonts.h"
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvarin6"));
    zv::installFontSubstitutions();  // windows are laid out in the type the program shows
    zv::setMessageHook([](const zv::ShownMessage&) { return zv::MessageAnswer::Ok; });
    zv::setQuitHandler([] {});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
