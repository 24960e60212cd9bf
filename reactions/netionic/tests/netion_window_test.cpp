// The net ionic drill and the solubility table driven headless: opened from the reactions
// menu, the drill worked right and wrong with real clicks, the table beside it, and a
// missing picture named while the drill goes on.
#include "core/datapaths.h"
#include "platform/images.h"
#include "shell/menus.h"
#include "reactions/netionic/netion.h"
#include "shell/picturemenu.h"
#include "reactions/netionic/solutable.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace zv;
using namespace zv::reactions;

namespace zv::reactions { void registerNetionic(); }

namespace {

struct NetionWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerNetionic); }
    static QAction* action(Form* w, const char* name) { return w->findChild<QAction*>(QLatin1String(name)); }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
    // The names of the client's controls that a student sees.
    static QStringList visibleControls(netion* w) {
        QStringList v;
        for (QWidget* c : w->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible() && !c->objectName().isEmpty()) v << c->objectName();
        v.sort();
        return v;
    }
    static bool bordered(const QFrame* f) { return f->frameShape() == QFrame::Box && f->lineWidth() == 1; }
    // Answers compound k with count c by the option and the compound's own button.
    static void answer(netion* w, int k, int c) {
        click(w->num[c]);
        click(w->breakButtons[k - 1]);
    }
};

TEST_F(NetionWindowTest, OpensFromTheMenuAndExitsBack) {
    auto* menu = static_cast<shell::PictureMenu*>(Forms::show(QStringLiteral("reactmenu")));
    ASSERT_NE(menu, nullptr);
    for (const char* how : {"exit item", "close box"}) {
        menu->menuselect_Click(5);
        netion* w = netion::existing();
        ASSERT_NE(w, nullptr) << how;
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(menu->isEnabled());
        EXPECT_EQ(w->windowTitle(), "Net Ionic Equations");
        if (QLatin1String(how) == QLatin1String("exit item")) action(w, "mnuExit")->trigger();
        else w->close();
        flush();
        EXPECT_EQ(netion::existing(), nullptr) << how;
        EXPECT_TRUE(menu->isEnabled()) << how;
    }
    EXPECT_TRUE(msgs.empty());
}

TEST_F(NetionWindowTest, OpeningShowsOnlyTheRequest) {
    netion* w = netion::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(visibleControls(w), (QStringList{"Break", "Label4", "Line1", "equation", "ion5", "soltable"}));
    EXPECT_EQ(w->Label4->caption(), "Please select an equation from the menu.");
    EXPECT_FALSE(bordered(w->ion[5]));
    EXPECT_TRUE(w->equation->picture().isNull());
    for (const char* n : {"tools", "instruct", "periodic", "molecular", "mnuExit", "equ", "rxn1", "rxn2", "rxn3"})
        EXPECT_TRUE(w->findChild<QObject*>(QLatin1String(n))) << n;
    // "Break Up Compound" before any equation does nothing at all.
    click(w->num[4]);
    click(w->Break);
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(visibleControls(w), (QStringList{"Break", "Label4", "Line1", "equation", "ion5", "soltable"}));
}

TEST_F(NetionWindowTest, PlusSignsStandAlikeAndApartFromTheIons) {
    netion* w = netion::show();
    ASSERT_NE(w, nullptr);
    struct Case { const char* equation; int counts[4]; };
    const Case cases[] = {{"rxn1", {4, 3, 0, 3}}, {"rxn2", {3, 3, 0, 4}}, {"rxn3", {3, 4, 0, 4}}};
    // The ion boxes each plus sign joins: 0 + 1 + 2 + 3 -> 4 + 6 + 7.
    const int between[5][2] = {{0, 1}, {1, 2}, {2, 3}, {4, 6}, {6, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        action(w, c.equation)->trigger();
        for (int k = 1; k <= 4; ++k) answer(w, k, c.counts[k - 1]);
        ASSERT_TRUE(w->eliminate->isVisible());
        const QImage shown = w->grab().toImage();
        for (int p = 0; p < 5; ++p) {
            // One size, one height, one face for every sign.
            EXPECT_EQ(w->plus[p]->geometry().size(), w->plus[0]->geometry().size()) << p;
            EXPECT_EQ(w->plus[p]->y(), w->plus[0]->y()) << p;
            EXPECT_EQ(w->plus[p]->font(), w->plus[0]->font()) << p;
            // A blank of three pixels or more between the sign and the ions beside it.
            const auto sign = painted::inkSpan(shown, w->plus[p], w);
            const auto before = painted::inkSpan(shown, w->ion[between[p][0]], w);
            const auto after = painted::inkSpan(shown, w->ion[between[p][1]], w);
            ASSERT_LE(sign.first, sign.second) << p;
            EXPECT_GE(sign.first - before.second, 3) << p;
            EXPECT_GE(after.first - sign.second, 3) << p;
            // In the program's face at the ions' 12-pixel size, not a larger bold one: a sign
            // 9 pixels across at most.
            EXPECT_LE(sign.second - sign.first + 1, 9) << p;
        }
        const auto faint = painted::faintTexts(w);
        EXPECT_TRUE(faint.empty()) << painted::describe(faint);
    }
    snapshot(w, QStringLiteral("netion-broken-up"));
}

TEST_F(NetionWindowTest, EquationOneWorkedRight) {
    netion* w = netion::show();
    ASSERT_NE(w, nullptr);
    action(w, "rxn1")->trigger();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "Break up reaction into ions.");
    EXPECT_EQ(msgs[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(msgs[0].title, QApplication::applicationName());  // no title of its own
    // Nine pictures, each the file the key names; box 5 stays empty.
    EXPECT_EQ(w->equation->picture(), readPicture(QStringLiteral("ZVpicts\\ion1.bmp")));
    EXPECT_EQ(w->balnetion->picture(), readPicture(QStringLiteral("ZVpicts\\netion1.bmp")));
    EXPECT_EQ(w->comppro->picture(), readPicture(QStringLiteral("ZVpicts\\comp11.bmp")));
    EXPECT_EQ(w->ion[7]->picture(), w->ion[1]->picture());
    EXPECT_EQ(w->ion[6]->picture(), w->ion[2]->picture());
    EXPECT_TRUE(w->ion[5]->picture().isNull());
    EXPECT_EQ(visibleControls(w),
              (QStringList{"Break", "Frame1", "Label1", "Label2", "Line1", "comppro", "equation", "soltable"}));

    answer(w, 1, 3);
    EXPECT_EQ(msgs.back().text, "Incorrect, please try again.");
    EXPECT_FALSE(w->ion[0]->isVisible());
    answer(w, 1, 4);
    EXPECT_TRUE(w->ion[0]->isVisible() && w->ion[1]->isVisible() && w->plus[0]->isVisible());
    EXPECT_EQ(w->comppro->picture(), readPicture(QStringLiteral("ZVpicts\\comp12.bmp")));
    EXPECT_TRUE(w->comp2->isVisible());
    EXPECT_FALSE(w->Break->isVisible());
    answer(w, 2, 3);
    answer(w, 3, 0);
    EXPECT_TRUE(w->arrow->isVisible() && w->ion[4]->isVisible() && w->ion[5]->isVisible());
    EXPECT_EQ(w->comppro->picture(), readPicture(QStringLiteral("ZVpicts\\comp14.bmp")));
    answer(w, 4, 3);
    EXPECT_EQ(w->Label4->caption(), "All compounds broken up, please select ions to eliminate.");
    EXPECT_TRUE(w->Label4->isVisible() && w->eliminate->isVisible() && w->neteq->isVisible());
    EXPECT_FALSE(w->Frame1->isVisible() || w->comppro->isVisible() || w->Label1->isVisible());
    EXPECT_TRUE(w->comppro->picture().isNull());

    for (int i : {1, 2, 6, 7}) click(w->ion[i]);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bordered(w->ion[i]), i == 1 || i == 2 || i == 6 || i == 7) << i;
    for (int p = 0; p < 5; ++p) EXPECT_EQ(bordered(w->plus[p]), p != 0) << p;
    click(w->eliminate);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w->ion[i]->isVisible(), i == 0 || i == 3 || i == 4 || i == 5) << i;
    EXPECT_TRUE(w->plus[0]->isVisible() && w->arrow->isVisible());
    const size_t before = msgs.size();
    click(w->neteq);
    EXPECT_EQ(msgs.size(), before);
    EXPECT_EQ(w->Label4->caption(), "Correct.  Please select another equation from the menu.");
    EXPECT_TRUE(w->balnetion->isVisible() && w->Label3->isVisible());
    EXPECT_FALSE(w->eliminate->isVisible() || w->neteq->isVisible());
}

// The ion row reads as one equation: every ion and precipitate picture in one type on one
// baseline. Each ends in "(aq)" or "(s)", whose closing parenthesis reaches the same depth
// below the baseline in the same type; so all their lowest ink rows are one row.
TEST_F(NetionWindowTest, IonPicturesShareTypeAndBaseline) {
    netion* w = netion::show();
    ASSERT_NE(w, nullptr);
    const auto lowestInk = [](const QImage& img) {
        const QRgb ground = img.pixel(0, 0);
        for (int y = img.height() - 1; y >= 0; --y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != ground) return y;
        return -1;
    };
    std::map<int, QStringList> rows;
    for (int n = 1; n <= 3; ++n) {
        action(w, QStringLiteral("rxn%1").arg(n).toLatin1().constData())->trigger();
        for (int i = 0; i < NetIonDrill::kIonBoxes; ++i)
            if (i != 5) rows[lowestInk(w->ion[i]->picture())] << NetIonDrill::ionPicture(n, i);
    }
    EXPECT_EQ(rows.size(), 1u) << rows.begin()->second.join(' ').toStdString();
    EXPECT_GT(rows.begin()->first, 0);
}

// The compound asked about in "How many ions does ... produce?" is one type on one
// baseline whichever it is: each ends in "(aq)" or "(s)", whose parentheses span the same
// rows in the same type.
TEST_F(NetionWindowTest, AskedCompoundsShareOneType) {
    std::set<std::pair<int, int>> spans;
    QStringList names;
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= 4; ++k) {
            const QImage img = readPicture(QStringLiteral("ZVpicts\\comp%1%2.bmp").arg(n).arg(k));
            int first = -1, last = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) != img.pixel(0, 0)) {
                        if (first < 0) first = y;
                        last = y;
                        break;
                    }
            spans.insert({first, last});
            names << QStringLiteral("comp%1%2 %3-%4").arg(n).arg(k).arg(first).arg(last);
        }
    EXPECT_EQ(spans.size(), 1u) << names.join(' ').toStdString();
}

TEST_F(NetionWindowTest, SpectatorLeftShowingFailsAndEverythingComesBack) {
    netion* w = netion::show();
    ASSERT_NE(w, nullptr);
    action(w, "rxn2")->trigger();
    answer(w, 1, 3);
    // Compound 2 gives 3 as compound 1 did: the option stays and the button is enough.
    click(w->comp2);
    EXPECT_TRUE(w->ion[3]->isVisible());
    answer(w, 3, 0);
    answer(w, 4, 4);
    // Ions 6 and 7 go, ions 1 and 2 stay: the right-hand side alone is not enough.
    click(w->ion[6]);
    click(w->ion[7]);
    click(w->eliminate);
    EXPECT_FALSE(w->ion[6]->isVisible());
    click(w->neteq);
    EXPECT_EQ(msgs.back().text, "Incorrect, please try again.");
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(w->ion[i]->isVisible()) << i;
        EXPECT_FALSE(bordered(w->ion[i])) << i;
    }
    for (int p = 0; p < 5; ++p) EXPECT_TRUE(w->plus[p]->isVisible() && !bordered(w->plus[p])) << p;
    EXPECT_FALSE(w->balnetion->isVisible());
    // Another equation midway hides the row and asks about compound 1 again.
    click(w->ion[0]);
    action(w, "rxn3")->trigger();
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(w->ion[i]->isVisible() || bordered(w->ion[i])) << i;
    EXPECT_FALSE(w->arrow->isVisible() || w->plus[0]->isVisible() || w->eliminate->isVisible());
    EXPECT_TRUE(w->Break->isVisible() && w->Frame1->isVisible());
    EXPECT_EQ(w->comppro->picture(), readPicture(QStringLiteral("ZVpicts\\comp31.bmp")));
}

TEST_F(NetionWindowTest, SolubilityTableBesideTheDrill) {
    netion* w = netion::show();
    ASSERT_NE(w, nullptr);
    click(w->soltable);
    solutable* t = solutable::existing();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->windowTitle(), "Solubility Table");
    EXPECT_EQ(t->table->pixmap().size(), QSize(593, 222));
    const QImage table = t->table->pixmap().toImage();
    EXPECT_GE(painted::inkContrast(table, table.rect()), 4.5);
    const auto faint = painted::faintTexts(t);
    EXPECT_TRUE(faint.empty()) << painted::describe(faint);
    EXPECT_TRUE(w->isEnabled());
    click(w->soltable);
    EXPECT_EQ(solutable::existing(), t);
    int tables = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("solutable") && top->isVisible()) ++tables;
    EXPECT_EQ(tables, 1);
    // The drill goes on while the table is open.
    action(w, "rxn1")->trigger();
    answer(w, 1, 4);
    EXPECT_TRUE(w->ion[0]->isVisible());
    // "Return" closes it; the button shows it again with the same picture.
    const QImage shown = t->table->pixmap().toImage();
    click(t->returnButton);
    flush();
    EXPECT_EQ(solutable::existing(), nullptr);
    click(w->soltable);
    ASSERT_NE(solutable::existing(), nullptr);
    EXPECT_EQ(solutable::existing()->table->pixmap().toImage(), shown);
    // Leaving the drill closes the table with it: left open, it would stand over a menu usable
    // again.
    action(w, "mnuExit")->trigger();
    flush();
    EXPECT_EQ(netion::existing(), nullptr);
    EXPECT_EQ(solutable::existing(), nullptr);
    EXPECT_TRUE(msgs.size() == 1u);  // only "Break up reaction into ions."
}

TEST_F(NetionWindowTest, MissingPictureIsNamedAndItsBoxStaysBlank) {
    DataFolder data;
    ASSERT_TRUE(data.folder(QStringLiteral("ZVpicts/netionic")));
    const QStringList drillPictures = {"ion?.bmp", "comp??.bmp", "netion?.bmp", "?_??.bmp", "prod?.bmp"};
    for (const QString& f : QDir(data.realFile(QStringLiteral("ZVpicts"))).entryList(drillPictures, QDir::Files))
        data.copy({QStringLiteral("ZVpicts/") + f});
    data.remove(QStringLiteral("ZVpicts/1_2b.bmp"));  // shared: boxes 1 and 7 of equation 2
    data.use();
    netion* w = netion::show();
    ASSERT_NE(w, nullptr);
    // The window's own arrow is missing too.
    ASSERT_FALSE(msgs.empty());
    EXPECT_TRUE(msgs[0].text.contains(QLatin1String("arrow.bmp"))) << msgs[0].text.toStdString();
    msgs.clear();
    action(w, "rxn2")->trigger();
    ASSERT_EQ(msgs.size(), 3u);
    EXPECT_TRUE(msgs[0].text.contains(QLatin1String("1_2b.bmp"))) << msgs[0].text.toStdString();
    EXPECT_TRUE(msgs[1].text.contains(QLatin1String("1_2b.bmp")));
    EXPECT_EQ(msgs[2].text, "Break up reaction into ions.");
    EXPECT_TRUE(w->ion[1]->picture().isNull() && w->ion[7]->picture().isNull());
    EXPECT_FALSE(w->ion[0]->picture().isNull());
    // The drill goes on.
    answer(w, 1, 3);
    EXPECT_TRUE(w->ion[1]->isVisible());
    // The solubility table without its picture still opens, blank, and closes.
    msgs.clear();
    click(w->soltable);
    ASSERT_NE(solutable::existing(), nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains(QLatin1String("soltable.bmp")));
    click(solutable::existing()->returnButton);
    flush();
}

} // namespace
