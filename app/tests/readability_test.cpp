// Every registered window, opened and driven through its main actions (each button, option,
// check box and clickable label used once, each list row chosen, clicks on every picture,
// each scroll bar at both ends, each menu item), must stay readable
// after every step: every text whole inside its control and its window, no two texts drawn
// over each other, every text reading at 4.5:1 against the colour painted round it, no
// line through a text printed on a drawing, every curve and marker of a drawing at 3:1
// against its back colour and every plotted point whole inside its drawing, every picture
// shown with its transparency (see windowcheck.h).
//
// ZV_READING_FAULTS=<file> writes every fault found, known offenders' too, to that file.
#include "platform/controls.h"
#include "testing/flushevents.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "platform/windowcheck.h"
#include "app/tests/windowwalk.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <functional>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>
#include <map>

using namespace zv;

namespace {

// Windows whose faults are still being mended: their faults are listed, not failed.
// Take a window off as soon as it reads cleanly.
const QStringList kKnownOffenders = {};

struct Found {
    QString step;  // the first step after which it was seen
};

// Faults by window, each with the first step that showed it.
using Findings = std::map<QString, std::map<QString, Found>>;

// ZV_READING_SHOTS=<folder> saves the window as it looks after each step that shows a new
// fault, to look at.
void check(Form* w, const QString& name, const QString& step, Findings& found) {
    bool fresh = false;
    for (const ReadingFault& f : readingFaults(w)) fresh |= found[name].try_emplace(describe(f), Found{step}).second;
    static const QString shots = qEnvironmentVariable("ZV_READING_SHOTS");
    if (qEnvironmentVariableIsSet("ZV_READING_STEPS")) std::printf("%s: %s\n", qPrintable(name), qPrintable(step));
    if (fresh && !shots.isEmpty())
        w->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, name).arg(found[name].size()));
}

// One kind of action a window offers: how many there are in a window as it opens, and
// taking the i-th (an empty description when it cannot be taken now: hidden, disabled or
// leaving the window).
struct Kind {
    std::function<int(Form*)> count;
    std::function<QString(Form*, int)> take;
};

template <class W>
QList<W*> all(Form* w) { return w->findChildren<W*>(); }

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> list = {
        {[](Form* w) { return int(all<Label>(w).size()); },
         [](Form* w, int i) {
             Label* l = all<Label>(w).value(i);
             if (!l || !l->isVisible() || !l->isEnabled() || !l->clickable()) return QString();
             const QString text = l->text();
             QTest::mouseClick(l, Qt::LeftButton);
             return QStringLiteral("clicking label %1 \"%2\"").arg(l->objectName(), text);
         }},
        {[](Form* w) {
             int rows = 0;
             for (QListWidget* list : all<QListWidget>(w)) rows += list->count();
             return rows;
         },
         [](Form* w, int i) {
             for (QListWidget* list : all<QListWidget>(w)) {
                 if (i >= list->count()) {
                     i -= list->count();
                     continue;
                 }
                 if (!list->isVisible() || !list->isEnabled()) return QString();
                 QListWidgetItem* item = list->item(i);
                 list->scrollToItem(item);
                 const QString text = item->text();
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
                 return QStringLiteral("choosing \"%1\" in %2").arg(text, list->objectName());
             }
             return QString();
         }},
        // A click in the middle and near each corner of a picture.
        {[](Form* w) { return int(all<PictureBox>(w).size()); },
         [](Form* w, int i) {
             QPointer<PictureBox> pb = all<PictureBox>(w).value(i);
             if (!pb || !pb->isVisible() || !pb->isEnabled()) return QString();
             const QString name = pb->objectName();
             for (const QPointF& at : {QPointF(0.5, 0.5), QPointF(0.2, 0.2), QPointF(0.8, 0.2), QPointF(0.2, 0.8),
                                       QPointF(0.8, 0.8)}) {
                 if (!pb || !pb->isVisible()) break;
                 QTest::mouseClick(pb, Qt::LeftButton, {}, QPoint(int(pb->width() * at.x()), int(pb->height() * at.y())));
             }
             return QStringLiteral("clicks on %1").arg(name);
         }},
        // A scroll bar at its end, then back at its start.
        {[](Form* w) { return 2 * int(all<ScrollBar>(w).size()); },
         [](Form* w, int i) {
             ScrollBar* sb = all<ScrollBar>(w).value(i / 2);
             if (!sb || !sb->isVisible() || !sb->isEnabled()) return QString();
             const int v = i % 2 == 0 ? sb->max() : sb->min();
             sb->setValue(v);
             return QStringLiteral("scroll bar %1 at %2").arg(sb->objectName()).arg(v);
         }},
        {[](Form* w) { return int(w->menuBar()->findChildren<QAction*>().size()); },
         [](Form* w, int i) {
             QAction* a = w->menuBar()->findChildren<QAction*>().value(i);
             if (!a || a->menu() || a->isSeparator() || !a->isEnabled() || walk::isExit(a->text())) return QString();
             // An item of a disabled menu cannot be reached.
             for (auto* m = qobject_cast<QMenu*>(a->parent()); m; m = qobject_cast<QMenu*>(m->parent()))
                 if (!m->menuAction()->isEnabled()) return QString();
             const QString text = a->text();
             a->trigger();
             return QStringLiteral("menu item \"%1\"").arg(text);
         }},
        // Buttons last: some go on to another window.
        {[](Form* w) { return int(all<QAbstractButton>(w).size()); },
         [](Form* w, int i) {
             QAbstractButton* b = all<QAbstractButton>(w).value(i);
             if (!b || !b->isVisible() || !b->isEnabled() || b->text().isEmpty() || walk::isExit(b->text()))
                 return QString();
             const QString text = b->text();
             b->click();
             return QStringLiteral("clicking \"%1\"").arg(text);
         }},
    };
    return list;
}

void unloadEveryWindow() {
    for (const QString& n : Forms::names()) Forms::unload(n);
    flushEvents();
}

// Opens a window and drives it through its main actions, checking after each. An action
// that opens another window has it closed again; one that leaves the window has it opened
// afresh for the next.
void walkWindow(const QString& name, Findings& found) {
    QPointer<Form> w = Forms::show(name);
    if (!w) return;
    flushEvents();
    check(w, name, QStringLiteral("opening"), found);
    if (!walk::menus().contains(name)) {
        for (const Kind& kind : kinds()) {
            const int n = w ? kind.count(w) : 0;
            for (int i = 0; i < n; ++i) {
                if (!w) {
                    unloadEveryWindow();
                    w = Forms::show(name);
                    if (!w) return;
                }
                const QString step = kind.take(w, i);
                flushEvents();
                if (step.isEmpty() || !w) continue;
                // A dialog of the window's own (not a registered window, which has its
                // own walk) is read as it opens, then closed.
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    auto* dialog = qobject_cast<Form*>(top);
                    if (!dialog || dialog == w || !dialog->isVisible() || Forms::has(dialog->formName())) continue;
                    check(dialog, dialog->formName(), QStringLiteral("%1 in %2").arg(step, name), found);
                    dialog->unload();
                }
                for (const QString& other : Forms::names())
                    if (other != name) Forms::unload(other);
                flushEvents();
                if (!w) continue;
                w->setEnabled(true);
                check(w, name, step, found);
            }
        }
    }
    unloadEveryWindow();
}

void writeFindings(const Findings& found) {
    const QString path = qEnvironmentVariable("ZV_READING_FAULTS");
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    QTextStream out(&file);
    for (const auto& [window, faults] : found)
        for (const auto& [fault, at] : faults) out << window << ": " << fault << "  [after " << at.step << "]\n";
}

} // namespace

TEST(Readability, EveryWindowShowsEveryTextWholeAndEveryPictureWithItsTransparency) {
    const walk::Stage stage;
    Findings found;
    const QStringList only = qEnvironmentVariable("ZV_GUARD_ONLY").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& name : Forms::names())
        if (only.isEmpty() || only.contains(name)) walkWindow(name, found);
    writeFindings(found);
    for (const auto& [window, faults] : found) {
        if (kKnownOffenders.contains(window)) continue;
        for (const auto& [fault, at] : faults)
            ADD_FAILURE() << window.toStdString() << ": " << fault.toStdString() << "  [after " << at.step.toStdString()
                          << "]";
    }
    for (const QString& window : kKnownOffenders)
        if (!found.count(window)) std::printf("%s reads cleanly now: take it off the known offenders\n", qPrintable(window));
}
