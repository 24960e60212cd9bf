#pragma once
// What Quindo's tests that walk its windows add to the walk (testing/windowwalk.h): the
// data window registered as the walks open it, the program's outside world replaced (the
// file dialogs answered with files of a folder of the test's own, no printer, every
// question and input box answered as a student would), and the walk told that New wipes
// out the data (taken after the other menu items). Every other Quindo window (the graph,
// the instructions, the credits) opens from the data window and is walked from the step
// that opens it.
//
// The data window is opened three ways, each a registered name the walk starts from:
// - "xyin": as the program opens it, the grid empty;
// - "xyin-points": a titration's points typed into the grid, its labels into their boxes,
//   Show Plot checked and the graph window closed again, so that every command that draws
//   opens the graph afresh, which the walk then looks at and walks;
// - "xyin-axes": the molecules in samples of 1 to 5 mmol (numbers of 22 digits), typed with
//   axes of the student's own (Auto Axes off), Show Plot not checked yet.
#include "platform/form.h"
#include "platform/messages.h"
#include "plotter/plotform.h"
#include "plotter/xyin.h"
#include "testing/flushevents.h"
#include "testing/windowwalk.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <utility>
#include <vector>

namespace quindo::test {

using Points = std::vector<std::pair<QString, QString>>;

// Points typed through the cell editor as a student types them: x, Shift+Enter, y,
// Shift+Enter (back to x), Enter (down a row).
inline void typePoints(xyin* w, const Points& points) {
    for (const auto& [x, y] : points) {
        QTest::keyClicks(w->Text1, x);
        QTest::keyClick(w->Text1, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(w->Text1, y);
        QTest::keyClick(w->Text1, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(w->Text1, Qt::Key_Return);
    }
}

// A text typed into a box the student has clicked into (the box takes the focus, which
// starts its number entry afresh).
inline void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The data window, opened and made the window the student works in.
inline xyin* openDataWindow() {
    xyin* w = xyin::load();
    if (!w) return nullptr;
    w->activateWindow();
    zv::flushEvents();
    return w;
}

// The data window as each registered name opens it.
inline xyin* openWithPoints() {
    xyin* w = openDataWindow();
    if (!w) return nullptr;
    typePoints(w, {{"0", "1.2"}, {"5", "2.1"}, {"10", "4.6"}, {"15", "7.9"}, {"20", "11.5"}, {"25", "12.3"}});
    const QString labels[] = {QStringLiteral("Volume of base (mL)"), QStringLiteral("pH"),
                              QStringLiteral("Titration of acetic acid")};
    for (int i = 0; i < 3; ++i) typeInto(w->txtplotlabels[i], labels[i]);
    static_cast<QAbstractButton*>(w->chkplot)->click();
    zv::flushEvents();
    if (plotform* g = plotform::existing()) g->close();
    zv::flushEvents();
    return w;
}
inline xyin* openWithOwnAxes() {
    xyin* w = openDataWindow();
    if (!w) return nullptr;
    typePoints(w, {{"0.001", "6.022E20"}, {"0.002", "1.2044E21"}, {"0.003", "1.8066E21"}, {"0.004", "2.4088E21"},
                   {"0.005", "3.011E21"}});
    const QString labels[] = {QStringLiteral("Amount (mol)"), QStringLiteral("Molecules"),
                              QStringLiteral("Molecules in a sample")};
    for (int i = 0; i < 3; ++i) typeInto(w->txtplotlabels[i], labels[i]);
    static_cast<QAbstractButton*>(w->chkauto)->click();
    const QString axes[] = {QStringLiteral("0"),   QStringLiteral("0.006"), QStringLiteral("0"),
                            QStringLiteral("4E21"), QStringLiteral("0.001"), QStringLiteral("1E21")};
    for (int i = 0; i < 6; ++i) typeInto(w->txtplotinfo[i], axes[i]);
    zv::flushEvents();
    return w;
}

// The data file the open dialog picks: a decay's counts with its labels.
inline QByteArray decayFile() {
    return QByteArrayLiteral("DATA\r\n 5 \r\n0\r\n1000\r\n10\r\n740\r\n20\r\n548\r\n30\r\n406\r\n40\r\n301\r\n"
                             "\r\n\r\n\r\n\r\n\r\n\r\ntime (s)\r\ncounts\r\nDecay\r\n");
}

// The openings registered, the walk told of New, and every box answered; undone at the end
// of scope.
struct WalkStage {
    static inline const QStringList kOpenings = {QStringLiteral("xyin"), QStringLiteral("xyin-axes"),
                                                 QStringLiteral("xyin-points")};
    QTemporaryDir folder;

    WalkStage() {
        const auto existing = [] { return static_cast<zv::Form*>(xyin::existing()); };
        zv::Forms::add(kOpenings[0], {[] { return static_cast<zv::Form*>(xyin::load()); }, existing});
        zv::Forms::add(kOpenings[1], {[] { return static_cast<zv::Form*>(xyin::existing() ? xyin::existing() : openWithOwnAxes()); }, existing});
        zv::Forms::add(kOpenings[2], {[] { return static_cast<zv::Form*>(xyin::existing() ? xyin::existing() : openWithPoints()); }, existing});
        zv::walk::program() = {{}, nullptr, [](const QAction* a) {
                                   const xyin* w = xyin::existing();
                                   return w && a == w->newfile;
                               }};
        QFile file(folder.filePath(QStringLiteral("decay.dat")));
        if (file.open(QIODevice::WriteOnly)) file.write(decayFile());
        file.close();
        xyin::fileDialogHook = [this](bool save, const QString&) {
            return folder.filePath(save ? QStringLiteral("saved.dat") : QStringLiteral("decay.dat"));
        };
        xyin::printerAvailableHook = [] { return false; };
        // Unsaved data is let go; every other question is agreed to.
        zv::setMessageHook([](const zv::ShownMessage& r) {
            return r.buttons == zv::MessageButtons::YesNoCancel || r.buttons == zv::MessageButtons::YesNo ? zv::MessageAnswer::No
                                                                                                 : zv::MessageAnswer::Ok;
        });
        // A number where one is asked (a constant, a power, label digits), a word for a label.
        zv::setAskTextHook([](const QString& prompt, const QString&, QString& answer) {
            answer = prompt == QLatin1String("Input Label") ? QStringLiteral("end point")
                   : prompt.startsWith(QLatin1String("Number of")) ? QStringLiteral("3")
                                                                   : QStringLiteral("2");
            return true;
        });
    }
    ~WalkStage() {
        zv::walk::unloadEveryWindow();
        for (const QString& name : kOpenings) zv::Forms::remove(name);
        zv::walk::program() = {};
        xyin::fileDialogHook = nullptr;
        xyin::printerAvailableHook = nullptr;
        zv::setMessageHook([](const zv::ShownMessage&) { return zv::MessageAnswer::Ok; });
        zv::setAskTextHook(nullptr);
    }
};

} // namespace quindo::test
