// Every caption and picture text of the drill windows, measured on the pixels the window
// really paints: at least 4.5:1 (WCAG 2) against the colour it stands on, after the main
// actions that recolour or fill them.
#include "drills/balancing.h"
#include "drills/diman.h"
#include "drills/ionizer.h"
#include "drills/oxprog.h"
#include "drills/sigfigs.h"
#include "drills/solutions.h"
#include "platform/form.h"
#include "shell/picturemenu.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::drills;
using zv::painted::dimLabels;

namespace zv::drills { void registerWindows(); }

namespace {

struct DrillContrastTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerWindows); }
    static Form* open(int index, const QString& name) {
        auto* t = static_cast<shell::PictureMenu*>(Forms::show(QStringLiteral("tasks")));
        if (!t) return nullptr;
        t->setEnabled(true);
        t->menuselect_Click(index);
        return Forms::existing(name);
    }
};

TEST_F(DrillContrastTest, EveryCaptionReadsAtFourAndAHalfToOne) {
    QStringList dim;
    {
        auto* w = static_cast<eqbal1*>(open(0, QStringLiteral("eqbal1")));
        ASSERT_NE(w, nullptr);
        dim << dimLabels(w, QStringLiteral("opening"));  // "Not Balanced"
        for (int i : {0, 1, 2, 2, 2}) QTest::mouseClick(w->drill.coefficients[i], Qt::LeftButton);
        dim << dimLabels(w, QStringLiteral("balancing"));
        w->close();
    }
    {
        auto* w = static_cast<ionizer*>(open(1, QStringLiteral("ionizer")));
        ASSERT_NE(w, nullptr);
        dim << dimLabels(w, QStringLiteral("opening"));
        w->ion_Click(QStringLiteral("o"));  // ammonium hydroxide: the longest panel text
        dim << dimLabels(w, QStringLiteral("hydroxide"));
        w->ion_Click(QStringLiteral("pb"));
        dim << dimLabels(w, QStringLiteral("lead"));
        w->close();
    }
    {
        Form* w = open(3, QStringLiteral("oxprog"));
        ASSERT_NE(w, nullptr);
        dim << dimLabels(w, QStringLiteral("opening"));
        w->close();
    }
    {
        auto* w = static_cast<Solutions*>(open(4, QStringLiteral("Solutions")));
        ASSERT_NE(w, nullptr);
        dim << dimLabels(w, QStringLiteral("opening"));
        QTest::mouseClick(w->calculator, Qt::LeftButton);
        dim << dimLabels(w, QStringLiteral("calculating"));
        w->close();
    }
    {
        auto* w = static_cast<molarity*>(open(5, QStringLiteral("molarity")));
        ASSERT_NE(w, nullptr);
        dim << dimLabels(w, QStringLiteral("opening"));
        QTest::mouseClick(w->Calculate, Qt::LeftButton);
        dim << dimLabels(w, QStringLiteral("calculating"));
        w->close();
    }
    {
        auto* w = static_cast<diman*>(open(6, QStringLiteral("diman")));
        ASSERT_NE(w, nullptr);
        dim << dimLabels(w, QStringLiteral("opening"));
        // Factors until the chain is full: the warning shows.
        for (int i = 0; i < 12 && !w->Warning->isVisibleTo(w); ++i) w->Conversion_Click(1 + i % 4);
        EXPECT_TRUE(w->Warning->isVisibleTo(w));
        dim << dimLabels(w, QStringLiteral("a full chain"));
        w->close();
    }
    {
        auto* w = static_cast<sigfigs*>(open(7, QStringLiteral("sigfigs")));
        ASSERT_NE(w, nullptr);
        QTest::keyClicks(w->entry1, QStringLiteral("40.05"));
        QTest::keyClicks(w->entry2, QStringLiteral("1.9"));
        QTest::mouseClick(w->Subtraction, Qt::LeftButton);
        QTest::mouseClick(w->Calculate, Qt::LeftButton);
        dim << dimLabels(w, QStringLiteral("calculating"));
        w->close();
    }
    EXPECT_TRUE(dim.isEmpty()) << dim.join(QLatin1Char('\n')).toStdString();
}

} // namespace
