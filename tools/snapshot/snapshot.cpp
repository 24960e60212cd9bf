// Usage: zv_snapshot OUTPUT_FOLDER [window-name ...]
// Without names, every registered window is opened, one after another. A window that opens
// only from another (an approach from its set-up window) is opened from that one, as a
// student opens it.
#include "platform/form.h"
#include "shell/menus.h"
#include "platform/messages.h"
#include "app/registerall.h"
#include "core/datapaths.h"
#include "shell/shared.h"
#include "core/fonts.h"
#include "tools/common/openedfrom.h"
#include "tools/common/toolargs.h"
#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

// The viewer reads the text its caller names; give it any instruction text there is.
static void firstInstructionText() {
    if (!zv::shell::instructionFile.isEmpty()) return;
    QStringList texts = QDir(zv::dataRoot() + "/ZVinst").entryList({"*.txt"}, QDir::Files, QDir::Name);
    if (!texts.isEmpty()) zv::shell::instructionFile = "ZVinst\\" + texts.first();
}

// Opens `name` as a student would: on its own, or from the window it opens only from. The
// window, or nullptr; `opener` is set to the window opened on the way, which closes it.
zv::Form* openWindow(const QString& name, zv::Form*& opener) {
    opener = nullptr;
    const zvtools::OpenedFrom* from = zvtools::openedFrom(name);
    if (!from) return zv::Forms::load(name);
    opener = zvtools::showOpener(*from);
    return opener ? zvtools::pressOpenersButton(opener, *from) : nullptr;
}

int main(int argc, char** argv) {
    const zvtools::ToolArgs args =
        zvtools::checkArgs(argc, argv, "usage: zv_snapshot OUTPUT_FOLDER [window-name ...]", 1, -1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvarin6"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QString out = QString::fromLocal8Bit(args.operands[0]);
    QDir().mkpath(out);
    QStringList messages;
    zv::setMessageHook([&](const zv::ShownMessage& r) { messages << r.text; return zv::MessageAnswer::Ok; });
    zv::setQuitHandler([] {});
    zv::shell::tools::startProgram = [](const QString&) { return true; };
    zv::installFontSubstitutions();
    zv::registerAllWindows();
    firstInstructionText();
    std::vector<QString> names = zv::Forms::names();
    if (args.operands.size() > 1) {
        names.clear();
        for (size_t i = 1; i < args.operands.size(); ++i) names.push_back(QString::fromLocal8Bit(args.operands[i]));
    }
    int failed = 0;
    for (const QString& name : names) {
        messages.clear();
        if (!zv::Forms::has(name)) {
            std::fprintf(stderr, "%s: no window is registered by that name\n", qPrintable(name));
            ++failed;
            continue;
        }
        zv::Form* opener = nullptr;
        zv::Form* w = openWindow(name, opener);
        if (!w) {
            std::fprintf(stderr, "%s: could not be opened: %s\n", qPrintable(name),
                         messages.isEmpty() ? "it showed no message" : qPrintable(messages.join(" | ")));
            ++failed;
            continue;
        }
        w->show();
        QApplication::processEvents();
        w->grab().save(out + "/" + name + ".png");
        std::printf("%s.png%s\n", qPrintable(name),
                    messages.isEmpty() ? "" : qPrintable(" (messages: " + messages.join(" | ") + ")"));
        w->unload();
        if (opener) opener->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    return failed ? 1 : 0;
}
