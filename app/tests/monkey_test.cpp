// Every registered window driven the way a curious student would: every scroll bar
// through its range, odd texts typed into every box, every button, option and menu item
// used. Nothing may crash, and no label may ever show "inf" or "nan".
#include "core/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/menus.h"
#include "viewer/moleculeviewer.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "app/registerall.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "testing/flushevents.h"
#include "app/tests/walkstage.h"
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <cstdio>
#include <functional>

using namespace zv;

namespace {
void checkLabels(Form* w, const QString& name, const QString& step) {
    for (QLabel* l : w->findChildren<QLabel*>()) {
        // "inf" or "nan" as a word of its own, as a number text writes it (" Inf%", "NaN g"),
        // not inside a word or formula ("Info", "NaNO3").
        static const QRegularExpression bad(QStringLiteral("(^|[^a-z])(inf|nan)([^a-z]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
        const QString t = l->text();
        EXPECT_FALSE(bad.match(t).hasMatch())
            << name.toStdString() << " after " << step.toStdString() << ": " << l->objectName().toStdString()
            << " shows \"" << l->text().toStdString() << "\"";
    }
}

// The monkey keeps to one window: a button or menu item found to leave it (it closed or hid
// the window: an Exit, a Return, a Done) is a way out, told by what it did, never by its
// caption; the window is opened afresh and that control is not pressed again. The Tools
// menu's items lead to windows tested on their own.
struct OneWindow {
    QString name;
    QPointer<Form> w;
    QSet<QString> waysOut;

    // The key of a control among its window's controls of its kind: its name, and its place.
    static QString keyOf(const QObject* o, int index) { return o->objectName() + '#' + QString::number(index); }

    void reopen() {
        for (const QString& n : Forms::names()) Forms::unload(n);
        zv::flushEvents();
        w = Forms::show(name);
    }
    // Presses `press` on the control `key`; false when it was found to leave the window.
    bool take(const QString& key, const std::function<void()>& press) {
        if (waysOut.contains(key)) return false;
        press();
        zv::flushEvents();
        if (walk::hasLeft(w)) {
            waysOut.insert(key);
            reopen();
            return false;
        }
        return true;
    }
    // Every enabled button shown, each once, through ways out.
    void pressButtons(const std::function<void(const QString&)>& after) {
        for (int i = 0; w && i < int(w->findChildren<QAbstractButton*>().size()); ++i) {
            QAbstractButton* b = w->findChildren<QAbstractButton*>()[i];
            if (!b->isVisible() || !b->isEnabled()) continue;
            const QString text = b->text();
            if (take(keyOf(b, i), [b] { b->click(); }) && after) after(text);
        }
    }
};
} // namespace

TEST(Monkey, EveryWindowSurvivesEveryControl) {
    const walk::Stage stage;
    const char* odd[] = {"", "abc", "-1", "0", "1e308", "99999999999999999999", "(((", "H2O", "1.2.3", " 5 "};
    for (const QString& name : Forms::names()) {
        if (walk::menus().contains(name)) continue;
        SCOPED_TRACE(name.toStdString());
        OneWindow one{name, Forms::show(name), {}};
        QPointer<Form>& w = one.w;
        if (!w) continue;
        for (ScrollBar* sb : w->findChildren<ScrollBar*>()) {
            if (!w) break;
            const int lo = std::min(sb->min(), sb->max()), hi = std::max(sb->min(), sb->max());
            const int stepSize = std::max(1, (hi - lo) / 25);
            for (int v = lo; v <= hi && w; v += stepSize) sb->setValue(v);
            if (w) sb->setValue(hi);
            if (w) sb->setValue(lo);
            if (w) checkLabels(w, name, "scroll bar " + sb->objectName());
        }
        const int boxes = w ? int(w->findChildren<QLineEdit*>().size()) : 0;
        for (int k = 0; k < boxes; ++k) {
            for (const char* t : odd) {
                if (!w || k >= int(w->findChildren<QLineEdit*>().size())) break;
                QLineEdit* e = w->findChildren<QLineEdit*>()[k];
                if (!e->isVisible() || !e->isEnabled()) break;
                e->setText(QString::fromLatin1(t));
                QTest::keyClick(e, Qt::Key_Return);
                if (walk::hasLeft(w)) one.reopen();
                one.pressButtons(nullptr);
                if (w) checkLabels(w, name, QStringLiteral("typing \"%1\"").arg(QString::fromLatin1(t)));
            }
        }
        one.pressButtons([&](const QString& text) { checkLabels(w, name, "button " + text); });
        // Clicks and double clicks all over every picture (tables, spectra, orbitals).
        for (PictureBox* pb : w ? w->findChildren<PictureBox*>() : QList<PictureBox*>()) {
            for (int i = 0; i < 6 && w && pb->isVisible(); ++i)
                for (int j = 0; j < 6 && w && pb->isVisible(); ++j) {
                    QPoint at(pb->width() * (2 * i + 1) / 12, pb->height() * (2 * j + 1) / 12);
                    QTest::mouseClick(pb, (i + j) % 3 == 2 ? Qt::RightButton : Qt::LeftButton, {}, at);
                    if (w && pb->isVisible() && (i * j) % 5 == 1) QTest::mouseDClick(pb, Qt::LeftButton, {}, at);
                }
            if (w) checkLabels(w, name, "clicks on picture " + pb->objectName());
        }
        if (w && walk::hasLeft(w)) one.reopen();
        for (int i = 0; w && i < int(w->menuBar()->findChildren<QAction*>().size()); ++i) {
            QAction* a = w->menuBar()->findChildren<QAction*>()[i];
            if (a->menu() || a->isSeparator() || !a->isEnabled() || walk::isToolsItem(w, a)) continue;
            const QString text = a->text();
            if (one.take(OneWindow::keyOf(a, i), [a] { a->trigger(); })) checkLabels(w, name, "menu item " + text);
        }
        if (qEnvironmentVariableIsSet("ZV_MONKEY_VERBOSE") && w)
            std::printf("%s: %d bars, %d boxes, %d buttons\n", qPrintable(name),
                        int(w->findChildren<ScrollBar*>().size()), int(w->findChildren<QLineEdit*>().size()),
                        int(w->findChildren<QAbstractButton*>().size()));
        for (const QString& n : Forms::names()) Forms::unload(n);
        zv::flushEvents();
    }
}
