#include "shell/instructions.h"
#include "shell/menus.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "testing/flushevents.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::shell;

namespace {
// Test topic windows on the base, under names of windows the matter menu opens: one for
// each way back the settings give.
template <class T>
class testTopic : public TopicWindow<T> {
public:
    testTopic() {
        this->setClientSizeTwips(3000, 2000);
        this->addTools("ZVinst\\collig.txt", "Colligative Properties");
    }
};
class dummyTopic : public testTopic<dummyTopic> {
public:
    static constexpr const char* kName = "gaslaw";
};
class baseTopic : public testTopic<baseTopic> {
public:
    static constexpr const char* kName = "collig";
};
class showingTopic : public testTopic<showingTopic> {
public:
    static constexpr const char* kName = "Density";
    static constexpr shell::WayBackSettings kWayBack{.showsMenu = shell::ShowsMenu::Always};
};
class keepingTopic : public testTopic<keepingTopic> {
public:
    static constexpr const char* kName = "points";
    static constexpr shell::WayBackSettings kWayBack{.keepsInstructions = shell::KeepInstructions::OnClose};
};
class alwaysKeepingTopic : public testTopic<alwaysKeepingTopic> {
public:
    static constexpr const char* kName = "pertab";
    static constexpr shell::WayBackSettings kWayBack{.keepsInstructions = shell::KeepInstructions::Always};
};
// Windows that no menu row opens: one names the window it is reached from, one does not.
class followOn : public TopicWindow<followOn> {
public:
    // Named like every window, though menuOf alone decides its menu.
    static constexpr const char* kName = "polar4";
    static constexpr shell::WayBackSettings kWayBack{.menuOf = "polar3"};
};
class stray : public TopicWindow<stray> {
public:
    static constexpr const char* kName = "polar4";
};

QWidget* canvas(PictureMenu* m) { return m->findChild<QWidget*>("menuselect"); }

void clickArea(PictureMenu* m, int i) {
    QTest::mouseClick(canvas(m), Qt::LeftButton, {}, m->areaCenter(i));
}

void registerDummyTopic() {
    dummyTopic::registerForm();
    baseTopic::registerForm();
    showingTopic::registerForm();
    keepingTopic::registerForm();
    alwaysKeepingTopic::registerForm();
}

struct MenusTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerDummyTopic); }
    void TearDown() override {
        WindowTest::TearDown();
        setTwipsPerPixel(15, 15);
    }
};
} // namespace

TEST_F(MenusTest, MainMenuOpensEveryMenuAndEveryMenuReturns) {
    struct { int picture; QString menu; double height; } menus[] = {
        {0, "tools", 7290},      {1, "tasks", 7140},   {2, "atomic", 7215},
        {3, "molecularOld", 7155}, {4, "equilib", 7140}, {5, "matter", 7215},
        {6, "reactmenu", 7170},  {7, "thermo", 7140},  {9, "Organic", 7260}};
    for (auto& c : menus) {
        auto* main = static_cast<PictureMenu*>(Forms::show("Zelvarin"));
        ASSERT_NE(main, nullptr);
        main->setLeftTwips(1234);
        double top = main->topTwips();
        clickArea(main, c.picture);
        zv::flushEvents();
        EXPECT_EQ(Forms::existing("Zelvarin"), nullptr) << c.menu.toStdString();
        auto* m = static_cast<PictureMenu*>(Forms::existing(c.menu));
        ASSERT_NE(m, nullptr) << c.menu.toStdString();
        EXPECT_TRUE(m->isVisible());
        EXPECT_TRUE(m->isEnabled());
        EXPECT_EQ(m->lastIndex(), int(topicMenu(c.menu.toStdString()).size()) - 1);  // every row of its table
        EXPECT_DOUBLE_EQ(m->heightTwips(), c.height);
        EXPECT_DOUBLE_EQ(m->leftTwips(), 1234);  // opened where the main menu stood
        EXPECT_DOUBLE_EQ(m->topTwips(), top);
        const int back = wayBack(topicMenu(c.menu.toStdString()));
        EXPECT_EQ(m->wayBackIndex(), back);
        clickArea(m, back);
        zv::flushEvents();
        EXPECT_EQ(Forms::existing(c.menu), nullptr);
        ASSERT_NE(Forms::existing("Zelvarin"), nullptr);
        EXPECT_EQ(returnForm, "Zelvarin");
    }
}

// The way back is the one row opening the main menu, wherever it stands in the table (a row
// added anywhere keeps it), and a window goes back to the first menu listed with a row that
// opens it.
TEST(MenuTables, WayBackAndTheMenuAWindowGoesBackTo) {
    for (const TopicMenuTable& m : kTopicMenus) {
        int rowsToMain = 0;
        for (const MenuChoice& c : m.choices) rowsToMain += std::string_view(c.opens) == kMainMenu;
        EXPECT_EQ(rowsToMain, 1) << m.name;
        const int back = wayBack(topicMenu(m.name));
        ASSERT_GE(back, 0) << m.name;
        EXPECT_STREQ(m.choices[std::size_t(back)].opens, kMainMenu) << m.name;
    }
    // Not only the last row: a way back first, in the middle, or missing.
    constexpr MenuChoice first[] = {{{0, 0, 1, 1}, "Zelvarin", ""}, {{0, 1, 1, 1}, "gaslaw", ""}};
    constexpr MenuChoice middle[] = {{{0, 0, 1, 1}, "gaslaw", ""}, {{0, 1, 1, 1}, "Zelvarin", ""}, {{0, 2, 1, 1}, "henrys", ""}};
    constexpr MenuChoice none[] = {{{0, 0, 1, 1}, "gaslaw", ""}};
    EXPECT_EQ(wayBack(first), 0);
    EXPECT_EQ(wayBack(middle), 1);
    EXPECT_EQ(wayBack(none), -1);
    EXPECT_EQ(wayBack(kZelvarinMenu), -1);
    EXPECT_TRUE(topicMenu("Zelvarin").empty());

    struct { const char* window; std::string_view menu; } windows[] = {
        {"henrys", "matter"},         {"debroglies", "matter"},   {"units", "tools"},
        {"molweight", "tools"},       {"coulomb", "molecularOld"}, {"orbital", "molecularOld"},
        {"MDIForm1", "molecular"},    {"lechat", "equilib"},      {"huckel", "Organic"},
        {"sigfigs", "tasks"},         {"saltph", "reactmenu"},    {"aufbau", "atomic"},
        {"heattrans", "thermo"},      {"matter", ""},             {"nosuchwindow", ""},
        {"", ""}};
    for (auto& c : windows) EXPECT_EQ(menuOpening(c.window), c.menu) << c.window;
}

TEST_F(MenusTest, MainMenuCentresOnTheFixedBoxAndQuitsAtOnce) {
    int quits = 0;
    setQuitHandler([&] { ++quits; });
    auto* main = static_cast<PictureMenu*>(Forms::show("Zelvarin"));
    double top = (screenHeightTwips() - 7600) / 2;
    EXPECT_DOUBLE_EQ(main->leftTwips(), (screenWidthTwips() - 9600) / 2);
    EXPECT_DOUBLE_EQ(main->topTwips(), top < 0 ? 0 : top);
    clickArea(main, 8);
    EXPECT_EQ(quits, 1);
    setQuitHandler([] {});
}

TEST_F(MenusTest, ScaleformKeepsAreasOverTheSamePixels) {
    auto* at15 = static_cast<PictureMenu*>(Forms::load("Zelvarin"));
    std::vector<QPoint> centres;
    for (int i = 0; i <= 9; ++i) centres.push_back(at15->areaCenter(i));
    at15->unload();
    zv::flushEvents();
    setTwipsPerPixel(12, 12);
    auto* at12 = static_cast<PictureMenu*>(Forms::load("Zelvarin"));
    EXPECT_FLOAT_EQ(at12->heightTwips(), 5720);
    EXPECT_FLOAT_EQ(at12->menuselect(3).left, 5025 * 0.8f);
    EXPECT_FLOAT_EQ(at12->menuselect(3).width, 1905 * 0.8f);
    for (int i = 0; i <= 9; ++i) {
        EXPECT_NEAR(at12->areaCenter(i).x(), centres[i].x(), 1) << i;
        EXPECT_NEAR(at12->areaCenter(i).y(), centres[i].y(), 1) << i;
        EXPECT_EQ(at12->hitTest(centres[i]), i);
    }
}

TEST_F(MenusTest, TopicChoiceDisablesMenuUntilTheWindowExits) {
    auto* m = static_cast<PictureMenu*>(Forms::show("matter"));
    clickArea(m, 1);  // Henry's law is not part of this build: nothing happens
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(canvas(m)->mapFromGlobal(QPoint()), canvas(m)->mapFromGlobal(QPoint()));
    auto* label = m->findChild<Label*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), " Different Gas Laws");
    clickArea(m, 0);
    ASSERT_NE(dummyTopic::existing(), nullptr);
    EXPECT_FALSE(m->isEnabled());
    clickArea(m, 0);  // a disabled menu ignores clicks
    dummyTopic::existing()->unload();
    EXPECT_TRUE(m->isEnabled());
    // a click outside every area does nothing
    QTest::mouseClick(canvas(m), Qt::LeftButton, {}, QPoint(620, 10));
    EXPECT_TRUE(m->isEnabled());
}

// The bottom row of the first letter's ink in a band of a painted menu: the base line of
// its words, every row beginning with a capital that has no descender.
int baseLine(const QImage& img, const QRect& band) {
    int first = -1;
    for (int x = band.left(); x <= band.right() && first < 0; ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                first = x;
                break;
            }
    int bottom = -1;
    for (int x = first; first >= 0 && x < first + 4; ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 128) bottom = std::max(bottom, y);
    return bottom;
}

// The matter menu's own label " Different Gas Laws", in its larger face, stands on the
// base line the rows' even step gives it: as far below the row above as above the row below.
TEST_F(MenusTest, MatterLabelKeepsTheRowsEvenlySpaced) {
    auto* m = static_cast<PictureMenu*>(Forms::show("matter"));
    ASSERT_NE(m, nullptr);
    const QImage img = m->grab().toImage();
    const QPoint origin = m->client()->mapTo(m, QPoint(0, 0));
    auto band = [&](int row) {
        const MenuChoice& a = kMatterMenu[row];
        return QRect(origin + QPoint(a.left / 15, a.top / 15), QSize(a.width / 15, a.height / 15));
    };
    const int above = baseLine(img, band(7)), label = baseLine(img, band(8)), below = baseLine(img, band(9));
    ASSERT_TRUE(above > 0 && label > above && below > label);
    EXPECT_LE(std::abs((label - above) - (below - label)), 1) << above << " " << label << " " << below;
}

// The top row and the height of the first letter's ink in a band of a painted menu.
std::pair<int, int> firstLetterRows(const QImage& img, const QRect& band) {
    const int bottom = baseLine(img, band);
    int first = -1, top = bottom;
    for (int x = band.left(); x <= band.right() && first < 0; ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                first = x;
                break;
            }
    for (int x = first; first >= 0 && x < first + 4; ++x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 128) top = std::min(top, y);
    return {top, bottom - top + 1};
}

// The darkest pixel in a band of a painted menu: the ink its words are lettered in.
QColor darkestInk(const QImage& img, const QRect& band) {
    QColor darkest = Qt::white;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (qGray(img.pixel(x, y)) < qGray(darkest.rgb())) darkest = QColor(img.pixel(x, y));
    return darkest;
}

// The matter menu's label " Different Gas Laws" reads as one of the rows round it: the
// window's sans-serif face, plain, its capital D as tall as the D of "Density of Gases" in
// the row below, in the rows' ink, on the picture's own ground.
TEST_F(MenusTest, MatterLabelIsLetteredLikeTheRows) {
    auto* m = static_cast<PictureMenu*>(Forms::show("matter"));
    ASSERT_NE(m, nullptr);
    auto* label = m->findChild<Label*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QFontInfo(label->font()).family(), QFontInfo(kit::face()).family());
    EXPECT_FALSE(label->font().bold());
    EXPECT_FALSE(label->autoFillBackground());
    const QImage img = m->grab().toImage();
    const QPoint origin = m->client()->mapTo(m, QPoint(0, 0));
    auto band = [&](int row) {
        const MenuChoice& a = kMatterMenu[row];
        return QRect(origin + QPoint(a.left / 15, a.top / 15), QSize(a.width / 15, a.height / 15));
    };
    const auto [labelTop, labelHeight] = firstLetterRows(img, band(8));
    const auto [rowTop, rowHeight] = firstLetterRows(img, band(9));
    EXPECT_NEAR(labelHeight, rowHeight, 1) << labelTop << " " << rowTop;
    const QColor labelInk = darkestInk(img, band(8)), rowInk = darkestInk(img, band(9));
    EXPECT_LE(std::abs(labelInk.red() - rowInk.red()) + std::abs(labelInk.green() - rowInk.green()) +
                  std::abs(labelInk.blue() - rowInk.blue()),
              24)
        << labelInk.name().toStdString() << " " << rowInk.name().toStdString();
    // Its words as wide as the rows' face makes them: "Different Gas Laws" in the face the
    // picture letters at 19 pixels.
    QFont rows(QStringLiteral("DejaVu Sans"));
    rows.setPixelSize(19);
    const QRect words = band(8).adjusted(0, 0, 200, 0).intersected(img.rect());
    int first = -1, last = -1;
    for (int x = words.left(); x <= words.right(); ++x)
        for (int y = words.top(); y <= words.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    ASSERT_GE(first, 0);
    EXPECT_NEAR(last - first + 1, QFontMetricsF(rows).tightBoundingRect(QStringLiteral("Different Gas Laws")).width(),
                3);
}

TEST_F(MenusTest, WindowManagerCloseOfATopicMenuReturnsToMainMenu) {
    Form* m = Forms::show("atomic");
    m->close();
    zv::flushEvents();
    EXPECT_EQ(Forms::existing("atomic"), nullptr);
    ASSERT_NE(Forms::existing("Zelvarin"), nullptr);
    EXPECT_TRUE(Forms::existing("Zelvarin")->isVisible());
}

TEST_F(MenusTest, AboutDisablesMainMenuUntilItCloses) {
    auto* main = static_cast<Zelvarin*>(Forms::show("Zelvarin"));
    QTest::mouseClick(main->About, Qt::LeftButton);
    ASSERT_NE(aboutzv::existing(), nullptr);
    EXPECT_FALSE(main->isEnabled());
    clickArea(main, 5);  // ignored while About is open
    EXPECT_EQ(Forms::existing("matter"), nullptr);
    aboutzv::existing()->close();
    EXPECT_EQ(aboutzv::existing(), nullptr);
    EXPECT_TRUE(main->isEnabled());
}

// Every line of the About card reads on its white: the version, the title and the credits
// at 4.5:1 at least as painted, the version with a margin over it.
TEST_F(MenusTest, AboutCardReadsOnItsWhite) {
    aboutzv* a = aboutzv::show();
    ASSERT_NE(a, nullptr);
    const QImage card = a->picture->pixmap().toImage();
    ASSERT_EQ(card.size(), QSize(522, 371));
    struct Line { const char* what; QRect area; double least; };
    const Line lines[] = {
        {"title", {172, 40, 300, 56}, 4.5},
        {"subtitle", {172, 100, 330, 24}, 4.5},
        {"version", {172, 128, 130, 24}, 5.0},
        {"credits", {50, 196, 440, 132}, 4.5},
        {"foot", {100, 338, 322, 24}, 4.5},
    };
    for (const Line& l : lines) {
        EXPECT_GT(zv::painted::inkContrast(card, l.area), l.least) << l.what;
        EXPECT_EQ(zv::painted::backgroundOf(card, l.area), QColor(Qt::white)) << l.what;
    }
}

TEST(MenuTables, AWindowReachedFromAnotherGoesBackToThatWindowsMenu) {
    EXPECT_EQ(followOn::menu(), "molecularOld");
    EXPECT_EQ(stray::menu(), "");
    EXPECT_EQ(baseTopic::menu(), "matter");
}

// The way back by the window's settings: enabling touches only a menu that is open and
// leaves it where it is; showing also loads a closed menu and makes a hidden one visible.
// The instructions close with the window, by Exit and by the window manager's close,
// except where a window keeps them: on the window manager's close, or always.
TEST_F(MenusTest, TopicExitEnablesOrShowsItsMenuAndClosesTheInstructions) {
    struct Case {
        const char* window;
        bool byExit;        // the Tools menu's Exit, else the window manager's close
        bool menuOpen;      // the menu is loaded (hidden and disabled) when the window exits
        bool loadedAfter;
        bool visibleAfter;
        bool instructionsAfter;
    } cases[] = {
        {"collig", true, true, true, false, false},
        {"collig", false, true, true, false, false},
        {"collig", true, false, false, false, false},
        {"Density", true, true, true, true, false},
        {"Density", false, false, true, true, false},
        {"points", true, true, true, false, false},
        {"points", false, true, true, false, true},
        {"pertab", true, true, true, false, true},
        {"pertab", false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.byExit ? ", Exit" : ", close") +
                     (c.menuOpen ? ", menu open" : ", menu closed"));
        if (c.menuOpen) {
            Form* m = Forms::load("matter");
            m->hide();
            m->setEnabled(false);
        }
        auto* w = dynamic_cast<TopicForm*>(Forms::show(c.window));
        ASSERT_NE(w, nullptr);
        w->toolsMenu().instruct->trigger();
        ASSERT_NE(Instructions::existing(), nullptr);
        if (c.byExit)
            w->toolsMenu().mnuExit->trigger();
        else
            w->close();
        EXPECT_EQ(Forms::existing(c.window), nullptr);
        EXPECT_EQ(Instructions::existing() != nullptr, c.instructionsAfter);
        Form* m = Forms::existing("matter");
        ASSERT_EQ(m != nullptr, c.loadedAfter);
        if (m) {
            EXPECT_TRUE(m->isEnabled());
            EXPECT_EQ(m->isVisible(), c.visibleAfter);
            m->unload();
        }
        Instructions::unloadIfLoaded();
        flushEvents();
    }
}
