// The pH window driven headless: a dip per substance, the typed concentrations it
// refuses, and the formula pictures.
#include "platform/form.h"
#include "platform/kit.h"
#include "shell/menus.h"
#include "platform/messages.h"
#include "equilibrium/windows/ph.h"
#include "shell/shared.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::equilibrium;

namespace zv::equilibrium { void registerEquilibriumWindows(); }

namespace {

// Registers the equilibrium windows once for the whole suite, so each test can show the pH window
// without registering again.
struct PHWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerEquilibriumWindows); }
};

TEST_F(PHWindowTest, DipsAndRefusals) {
    auto* w = ph::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->speciesKey, "hydcl");
    EXPECT_EQ(w->sollab->caption(), "Acid solution");
    EXPECT_TRUE(w->Image1[0]->isVisible());
    // Taken before any dip, so each case can check that the indicator strip has returned to this
    // height afterwards.
    const double top = kit::topTwipsOf(w->toplab);

    // Each case gives the substance's action name, the typed concentration, the expected pH
    // caption and the strip colour. For 1e-7 M HCl, water's own ions count: x^2 - 1e-7 x - 1e-14 =
    // 0 gives [H+] = 1.618e-7, so pH 6.79 rather than 7.
    struct Case { const char* item; const char* text; const char* panel; QColor strip; };
    const Case cases[] = {
        {"hydcl", "0.1", " pH =  1", QColor(220, 20, 20)},  // red
        {"hydcl", "18", " pH = -1.26", QColor(220, 20, 20)},
        {"lye", "18", " pH =  15.25", QColor(130, 30, 170)},  // violet
        {"aniline", "0.1", " pH =  8.81", QColor(30, 70, 230)},  // blue
        {"lye", "1e-9", " pH =  7", QColor(0, 170, 50)},  // green at neutral
        {"hydcl", "1e-7", " pH =  6.79", QColor(0, 170, 50)},  // [H+] - 1e-14 / [H+] = 1e-7
        {"methylamine", "0.1", " pH =  11.8", QColor(75, 0, 160)},  // indigo
        {"hydcl", "1", " pH =  0", QColor(220, 20, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Only the action whose object name matches is triggered; a name with no match leaves the
        // previous substance chosen.
        for (QAction* a : w->items)
            if (a->objectName() == QLatin1String(c.item)) a->trigger();
        w->Text1->setText(QString::fromLatin1(c.text));
        QTest::mouseClick(w->dipbut, Qt::LeftButton);
        EXPECT_EQ(w->pHlab->caption(), QString::fromLatin1(c.panel));
        EXPECT_EQ(w->Label3->palette().color(QPalette::Window), c.strip);
        EXPECT_NEAR(kit::topTwipsOf(w->toplab), top, 1);  // the strip is back up
    }
    // No case raised a message, not even 18 M, which is still accepted while 18.01 is refused
    // below.
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(w->sollab->caption(), "Acid solution");

    // Silly concentrations: the message, and the pH and strip stay.
    const char* bad[] = {"18.01", "0", "-1", "abc", "inf", "nan", "1e400", "-1e400", "1e39", "3.5e38", "-1e39",
                         "99999999999999999999999999999999999999999999999999999999999999999999999999999999"};
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        // Cleared on each pass, so the count applies to one input only.
        msgs.clear();
        w->Text1->setText(QString::fromLatin1(b));
        QTest::mouseClick(w->dipbut, Qt::LeftButton);
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].text, "Enter Valid Concentration");
        // Still " pH =  0" from the last accepted case, 1 M HCl, because a refused input changes
        // nothing.
        EXPECT_EQ(w->pHlab->caption(), " pH =  0");
    }
    EXPECT_EQ(w->items[9]->text(), "CH3NH2");
    w->items[12]->trigger();
    EXPECT_TRUE(w->Image1[12]->isVisible() && !w->Image1[0]->isVisible());
    EXPECT_EQ(w->sollab->caption(), "Base solution");
    w->tools.mnuExit->trigger();
    // Lets the deferred close finish, so existing() can report that the window is gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(ph::existing(), nullptr);
}

} // namespace
