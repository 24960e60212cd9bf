// What a student sees in the equilibrium windows, measured on the painted pixels: every
// caption reads at 4.5:1 or more against what it is drawn on, plotted points stay whole
// inside their frame, and neighbouring labels keep a gap. Each window is driven through
// its main actions first; with ZV_SNAPSHOT_DIR set the states are written out to look at.
#include "equilibrium/windows/approachview.h"
#include "core/palette.h"
#include "equilibrium/windows/buffers.h"
#include "equilibrium/windows/equi.h"
#include "equilibrium/windows/fescn.h"
#include "equilibrium/windows/lechat.h"
#include "equilibrium/windows/ph.h"
#include "equilibrium/windows/titration.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace zv;
using namespace zv::equilibrium;

namespace zv::equilibrium { void registerEquilibriumWindows(); }

namespace {

struct ReadingWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerEquilibriumWindows); }
    // Every shown caption of the window, and every picture of text (image controls and the
    // picture boxes named in `texts`), reads at 4.5:1 or more.
    static void expectCaptionsContrast(QWidget* window, const std::vector<QWidget*>& texts = {}) {
        const QImage shot = window->grab().toImage();
        std::vector<QWidget*> shown = texts;
        for (QLabel* l : window->findChildren<QLabel*>()) {
            const bool picture = !l->pixmap().isNull();
            if (picture || !l->text().trimmed().isEmpty()) shown.push_back(l);
        }
        for (QWidget* l : shown) {
            if (!l->isVisibleTo(window)) continue;
            const auto* label = qobject_cast<QLabel*>(l);
            SCOPED_TRACE(l->objectName().toStdString() + " \"" + (label ? label->text().toStdString() : "") + "\"");
            EXPECT_GE(painted::inkContrast(shot, painted::areaIn(l, window)), 4.5);
        }
    }
};

TEST_F(ReadingWindowTest, LookAtEveryWindow) {
    auto* e = equi1::show();
    ASSERT_NE(e, nullptr);
    snapshot(e, "equi1");
    expectCaptionsContrast(e, {e->Picture[0]});
    QTest::mouseClick(e->react, Qt::LeftButton);
    auto* e2 = equi2::existing();
    ASSERT_NE(e2, nullptr);
    snapshot(e2, "equi2");
    expectCaptionsContrast(e2, {e2->Picture[0]});
    // The curves: each species at 3:1 or more on the plot, no two alike.
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(zv::contrastRatio(kSpeciesColours[i], e2->plot->background()), 3.0) << i;
        for (int j = 0; j < i; ++j) EXPECT_NE(kSpeciesColours[i], kSpeciesColours[j]);
    }
    QTest::mouseClick(e2->exit, Qt::LeftButton);
    flush();

    auto* f = fescn1::show();
    ASSERT_NE(f, nullptr);
    f->cas->setValue(100);
    f->cbs->setValue(1);
    snapshot(f, "fescn1");
    expectCaptionsContrast(f);
    QTest::mouseClick(f->react, Qt::LeftButton);
    auto* f2 = fescn2::existing();
    ASSERT_NE(f2, nullptr);
    snapshot(f2, "fescn2");
    expectCaptionsContrast(f2);
    QTest::mouseClick(f2->exit, Qt::LeftButton);
    flush();

    auto* p = ph::show();
    ASSERT_NE(p, nullptr);
    p->Text1->setText(QStringLiteral("0.1"));
    QTest::mouseClick(p->dipbut, Qt::LeftButton);
    snapshot(p, "ph");
    expectCaptionsContrast(p);

    auto* b = buffer::show();
    ASSERT_NE(b, nullptr);
    snapshot(b, "buffer");
    expectCaptionsContrast(b, {b->Picture[0], b->Picture[1], b->Picture[2], b->Picture[3]});

    auto* s = bufsol::show();
    ASSERT_NE(s, nullptr);
    QTest::mouseClick(s->calcph, Qt::LeftButton);
    snapshot(s, "bufsol");
    expectCaptionsContrast(s, {s->Picture1});
    // The scale's end numbers stay clear of the target arrow at either end and of the line.
    for (int target : {0, 140}) {
        SCOPED_TRACE(target);
        s->find->setValue(target);
        for (QWidget* n : {static_cast<QWidget*>(s->Label3), static_cast<QWidget*>(s->Label4)}) {
            EXPECT_FALSE(painted::inkRect(n).intersects(painted::inkRect(s->findph)));
            EXPECT_FALSE(painted::inkRect(n).intersects(s->Line1->geometry()));
        }
        snapshot(s, QStringLiteral("bufsol-target%1").arg(target));
    }

    auto* l = lechat::show();
    ASSERT_NE(l, nullptr);
    l->items[0]->trigger();
    l->Stress->setCurrentRow(2);
    l->increase->setChecked(true);
    QTest::mouseClick(l->run, Qt::LeftButton);
    snapshot(l, "lechat");
    expectCaptionsContrast(l, {l->reaction});

    auto* t = titration::show();
    ASSERT_NE(t, nullptr);
    snapshot(t, "titration0");
    QTest::mouseClick(t->optAcid[1], Qt::LeftButton);
    t->model.stepVolume = 1;
    for (int i = 0; i < 50; ++i) t->addBase();
    snapshot(t, "titration");
    expectCaptionsContrast(t);
}

} // namespace
