// Every registered window driven the way a curious student would: every scroll bar
// through its range, odd texts typed into every box, every button, option and menu item
// used. Nothing may crash, and no label may ever show "inf" or "nan".
#include "core/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/menus.h"
#include "viewer/moleculeviewer.h"
#include "platform/msgbox.h"
#include "platform/picturebox.h"
#include "app/registerall.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "testing/flushevents.h"
#include "app/tests/windowwalk.h"
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <cstdio>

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

// A button or menu item that closes its window or goes to another one, as its caption
// reads: the monkey keeps to one window.
bool isExit(const QString& text) {
    const QString t = text.toLower();
    return t.contains("exit") || t.contains("return") || t.contains("quit") || t.contains("main menu") ||
           t.contains("close") || t.contains("instructions") || t.contains("periodic") || t.contains("molecular weight");
}
} // namespace

TEST(Monkey, EveryWindowSurvivesEveryControl) {
    const walk::Stage stage;
    const char* odd[] = {"", "abc", "-1", "0", "1e308", "99999999999999999999", "(((", "H2O", "1.2.3", " 5 "};
    for (const QString& name : Forms::names()) {
        if (walk::menus().contains(name)) continue;
        SCOPED_TRACE(name.toStdString());
        QPointer<Form> w = Forms::show(name);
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
        for (QLineEdit* e : w ? w->findChildren<QLineEdit*>() : QList<QLineEdit*>()) {
            for (const char* t : odd) {
                if (!w || !e->isVisible() || !e->isEnabled()) break;
                e->setText(QString::fromLatin1(t));
                QTest::keyClick(e, Qt::Key_Return);
                for (QAbstractButton* b : w ? w->findChildren<QAbstractButton*>() : QList<QAbstractButton*>()) {
                    if (!w) break;
                    if (b->isVisible() && b->isEnabled() && !isExit(b->text())) b->click();
                }
                if (w) checkLabels(w, name, QStringLiteral("typing \"%1\"").arg(QString::fromLatin1(t)));
            }
        }
        for (QAbstractButton* b : w ? w->findChildren<QAbstractButton*>() : QList<QAbstractButton*>()) {
            if (!w) break;
            if (b->isVisible() && b->isEnabled() && !isExit(b->text())) {
                b->click();
                if (w) checkLabels(w, name, "button " + b->text());
            }
        }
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
        if (w) {
            for (QAction* a : w->menuBar()->findChildren<QAction*>()) {
                if (!w) break;
                if (a->menu() || a->isSeparator() || !a->isEnabled() || isExit(a->text())) continue;
                a->trigger();
                if (w) checkLabels(w, name, "menu item " + a->text());
            }
        }
        if (qEnvironmentVariableIsSet("ZV_MONKEY_VERBOSE") && w)
            std::printf("%s: %d bars, %d boxes, %d buttons\n", qPrintable(name),
                        int(w->findChildren<ScrollBar*>().size()), int(w->findChildren<QLineEdit*>().size()),
                        int(w->findChildren<QAbstractButton*>().size()));
        for (const QString& n : Forms::names()) Forms::unload(n);
        zv::flushEvents();
    }
}
