// Hydrogen absorption and emission: the random choices of a run against the stated
// probabilities, and whole runs driven with a fake clock and a seeded random source.
#include "atomic/orbitals/haaform.h"
#include "core/clock.h"
#include "core/datapaths.h"
#include "shell/shared.h"
#include "atomic/orbitals/tests/orbitalfixture.h"
#include "testing/plotcheck.h"
#include "testing/wordingcheck.h"
#include <QAction>
#include <QEvent>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

using zv::atomic::haaform;
namespace haa = zv::atomic::haa;

TEST(AbsorptionModel, TablesOfLevelsWavelengthsAndSlots) {
    EXPECT_EQ(haa::levelHeight(1), 3000);
    EXPECT_EQ(haa::levelHeight(4), 1080);
    EXPECT_EQ(haa::incidentText(3), "102.6 nm");
    EXPECT_EQ(haa::incidentText(1), "");
    EXPECT_EQ(haa::emissionWavelength(3, 2), "656.3");
    EXPECT_EQ(haa::emissionWavelength(4, 3), "1875");
    EXPECT_EQ(haa::emissionWavelength(2, 3), "");
    EXPECT_EQ(haa::orbitalFileName(30), "3dx2-y2.orb");
    EXPECT_EQ(haa::orbitalTitle(44), "Hydrogen Atom: 4py");
    EXPECT_EQ(haa::orbitalL(31), 2);
    EXPECT_EQ(haa::orbitalL(43), 1);
    EXPECT_EQ(haa::orbitalL(40), 0);
    EXPECT_EQ(haa::orbitalFileName(45), "");
}

TEST(AbsorptionModel, ExcitedOrbitalDrawsUntilAPOrbitalComesUp) {
    std::deque<float> draws{0.0f, 0.1f, 0.5f};  // level 3: k = 0 (3dx2-y2), 1 (3dxy), then 2 (3px)
    auto next = [&] { float u = draws.front(); draws.pop_front(); return u; };
    EXPECT_EQ(haa::excitedSlot(3, next), 32);
    EXPECT_TRUE(draws.empty());
    // Over an even spread of draws the p orbitals come up 5 : 4 (px : py).
    for (int level = 2; level <= 4; ++level) {
        int px = 0, py = 0;
        const int n = 90000;
        for (int i = 0; i < n; ++i) {
            const float u = (i + 0.5f) / n;
            const int k = int(std::floor(double(u) * level + 0.8));
            if (k == level - 1) ++px;
            if (k == level) ++py;
        }
        EXPECT_NEAR(double(px) / (px + py), 5.0 / 9.0, 1e-3) << level;
        int hits = 0;
        for (int i = 0; i < 1000; ++i) {
            float u = (i + 0.5f) / 1000;
            int s = haa::excitedSlot(level, [&] { float v = u; u = std::fmod(u + 0.37f, 1.0f); return v; });
            EXPECT_EQ(haa::orbitalL(s), 1);
            hits += s == 10 * level + level - 1;
        }
        EXPECT_GT(hits, 400);
    }
}

TEST(AbsorptionModel, FallsAndTheOrbitalsTheyReach) {
    EXPECT_EQ(haa::lowerLevel(4, 0.0f), 1);
    EXPECT_EQ(haa::lowerLevel(4, 0.34f), 2);
    EXPECT_EQ(haa::lowerLevel(4, 0.99999f), 3);
    EXPECT_EQ(haa::lowerLevel(2, 0.7f), 1);
    EXPECT_EQ(haa::slotAfterFall(3, 0.7f, 1), 31);
    EXPECT_EQ(haa::slotAfterFall(3, 0.66f, 1), 31);  // 0.66 in single precision lies above 0.66
    EXPECT_EQ(haa::slotAfterFall(3, 0.5f, 1), 30);
    EXPECT_EQ(haa::slotAfterFall(3, 0.2f, 1), 34);
    EXPECT_EQ(haa::slotAfterFall(2, 0.9f, 1), 20);   // leaving a p orbital: 2s
    EXPECT_EQ(haa::slotAfterFall(2, 0.6f, 0), 21);
    EXPECT_EQ(haa::slotAfterFall(2, 0.4f, 2), 22);
    EXPECT_EQ(haa::slotAfterFall(1, 0.4f, 1), 10);
}

namespace {
// A fixed sequence of draws, repeated when it runs out.
struct Draws {
    std::vector<float> u;
    size_t next = 0;
    float operator()() { return u[next++ % u.size()]; }
};
} // namespace

TEST(AbsorptionModel, FallsThatOnePhotonCannotMakeAreDrawnAgain) {
    struct Case {
        int level, leaving;
        std::vector<float> draws;
        int lower, slot, photons;
        size_t used;  // draws taken: two a try
    };
    const Case cases[] = {
        {3, 32, {0.1f, 0.5f}, 1, 10, 1, 2},              // 3px to 1s: allowed at once
        {3, 34, {0.1f, 0.5f, 0.9f, 0.7f}, 2, 21, 1, 4},  // 3s to 1s forbidden: again, then 2px
        {3, 30, {0.2f, 0.5f, 0.3f, 0.7f, 0.6f, 0.2f}, 2, 22, 1, 6},  // 3d to 1s twice, then 2py
        {3, 31, {0.7f, 0.3f}, 2, 22, 1, 2},
        {4, 43, {0.9f, 0.2f}, 3, 34, 1, 2},              // 4px to 3s
        {4, 44, {0.5f, 0.9f}, 2, 20, 1, 2},              // 4py to 2s
        {2, 21, {0.3f, 0.8f}, 1, 10, 1, 2},              // 2px to 1s: one photon of 121.6 nm
        {2, 20, {0.3f, 0.8f}, 1, 10, 2, 2},              // 2s to 1s: two photons
    };
    for (const Case& c : cases) {
        Draws d{c.draws};
        const haa::Fall f = haa::fall(c.level, c.leaving, std::ref(d));
        EXPECT_EQ(f.lower, c.lower) << c.level << " from " << c.leaving;
        EXPECT_EQ(f.slot, c.slot) << c.level << " from " << c.leaving;
        EXPECT_EQ(f.photons, c.photons) << c.level << " from " << c.leaving;
        EXPECT_EQ(d.next, c.used) << c.level << " from " << c.leaving;
    }
    // A source that only ever gives the forbidden draw still ends, on an allowed jump.
    Draws stuck{{0.0f}};
    const haa::Fall f = haa::fall(3, 34, std::ref(stuck));
    EXPECT_EQ(f.photons, 1);
    EXPECT_EQ(haa::orbitalL(f.slot), 1);
}

TEST(AbsorptionModel, CascadesNeverEmitAForbiddenSinglePhoton) {
    // Many whole cascades from each level over fixed sequences of draws.
    std::map<QString, int> twoPhoton, single;
    for (int level = 2; level <= 4; ++level) {
        for (uint32_t seed = 1; seed <= 3000; ++seed) {
            Draws d;
            uint32_t x = seed * 2654435761u;
            for (int i = 0; i < 64; ++i) {
                x = x * 1664525u + 1013904223u;
                d.u.push_back(float(x >> 8) / float(1u << 24));
            }
            int slot = haa::excitedSlot(level, std::ref(d));
            int n = level;
            while (n >= 2) {
                const haa::Fall f = haa::fall(n, slot, std::ref(d));
                ASSERT_LT(f.lower, n);
                const QString jump = haa::orbitalName(slot) + ">" + haa::orbitalName(f.slot);
                if (f.photons == 2) {
                    ++twoPhoton[jump];
                } else {
                    ++single[jump];
                    EXPECT_TRUE(haa::singlePhotonAllowed(haa::orbitalL(slot), haa::orbitalL(f.slot))) << jump.toStdString();
                }
                n = f.lower;
                slot = f.slot;
            }
            EXPECT_EQ(slot, 10);
        }
    }
    ASSERT_EQ(twoPhoton.size(), 1u);
    EXPECT_GT(twoPhoton["2s>1s"], 0);
    for (const char* never : {"2s>1s", "3s>1s", "3dxy>1s", "3dx2-y2>1s"}) EXPECT_EQ(single.count(never), 0u) << never;
    for (const char* seen : {"3s>2px", "3dxy>2py", "4px>3s", "4py>3dxy", "3px>2s", "2px>1s", "4px>1s"})
        EXPECT_GT(single[seen], 0) << seen;
}

struct HaaWindow : OrbitalWindowTest {
    std::shared_ptr<zv::FakeClock> clock = std::make_shared<zv::FakeClock>();
    void SetUp() override {
        OrbitalWindowTest::SetUp();
        zv::setClock(clock);
        zv::resetRandom(12345);
    }
    void TearDown() override {
        OrbitalWindowTest::TearDown();
        zv::setClock(nullptr);
    }
    haaform* open() {
        menuDisabled();
        return haaform::show();
    }
};

TEST_F(HaaWindow, DesignedStateAtCreation) {
    haaform* w = open();
    ASSERT_NE(w, nullptr);
    snapshot(w, "haaform");
    EXPECT_EQ(w->windowTitle(), "Atomic Absorption and Emission");
    EXPECT_EQ(zv::shell::dataFolder, "orb\\");
    EXPECT_EQ(w->Label8->text(), "102.6 nm");
    EXPECT_EQ(w->Label6->text(), "Hydrogen atom: 1s");
    EXPECT_EQ(w->exlabel->text(), "Ground State");
    EXPECT_EQ(w->Label10->text(), "");
    EXPECT_EQ(w->chosenLevel, 3);
    for (QAction* a : {w->two, w->three, w->four, w->five, w->six}) EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(w->five->isEnabled());
    EXPECT_FALSE(w->six->isEnabled());
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(w->hv[i]->isHidden());
    EXPECT_EQ(w->orbitalFile[21], "orb\\2px.orb");
    // The 1s picture is there from the start: red at the middle of the picture.
    const QColor mid = w->Picture1->colorAt(w->Picture1->leftX() + w->Picture1->spanX() / 2 + 200,
                                          w->Picture1->topY() + w->Picture1->spanY() / 2);
    EXPECT_GT(mid.red(), mid.blue() + 40);
}

TEST_F(HaaWindow, ChoosingALevelChecksItsItem) {
    haaform* w = open();
    w->four->trigger();
    EXPECT_EQ(w->chosenLevel, 4);
    EXPECT_EQ(w->currentLevel, 4);
    EXPECT_EQ(w->Label8->text(), "97.3 nm");
    EXPECT_TRUE(w->four->isChecked());
    w->two->trigger();
    EXPECT_TRUE(w->two->isChecked());
    EXPECT_FALSE(w->four->isChecked());
    EXPECT_EQ(w->Label8->text(), "121.6 nm");
}

TEST_F(HaaWindow, LevelTwoRunEndsInTheGroundStateAfterOnePause) {
    haaform* w = open();
    w->two_Click();
    clock->now = 100.0;
    QObject::connect(w->exlabel, &zv::Label::changed, [&] { if (w->exlabel->text() == "Excited State") snapshot(w, "haaform-excited"); });
    w->Command1_Click();
    EXPECT_TRUE(w->lastExcitedSlot == 21 || w->lastExcitedSlot == 22);
    ASSERT_EQ(w->lastRun.size(), 1u);
    EXPECT_EQ(w->lastRun[0].lower, 1);
    EXPECT_EQ(w->Label10->text(), "121.6 nm");   // the same spelling as the incident wavelength
    EXPECT_EQ(w->exlabel->text(), "Ground State");
    EXPECT_EQ(w->Label6->text(), "Hydrogen Atom: 1s");
    EXPECT_EQ(w->electron->y(), (3000 - 255) / 15);
    EXPECT_EQ(w->currentLevel, 2);
    EXPECT_TRUE(w->tools.mnuExit->isEnabled());
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(w->hv[i]->isHidden());
    // One pause of about three seconds, plus the two flights.
    EXPECT_GT(clock->now - 100.0, 3.0);
    EXPECT_LT(clock->now - 100.0, 4.5);
}

// The state's words keep a margin on their coloured patch, excited (grabbed as the label
// shows during the run) and ground (at its end).
// After a run: the white orbital panel framed on four sides, the emitted wavelength written
// as the incident one is ("121.6 nm"), every text in the program's face, written one way.
TEST_F(HaaWindow, PanelFramedAndWavelengthsWrittenOneWayAfterARun) {
    haaform* w = open();
    w->two_Click();
    clock->now = 100.0;
    w->Command1_Click();
    EXPECT_EQ(w->Label10->text(), "121.6 nm");
    flush();
    for (const zv::ReadingFault& f : zv::plotFaults(w)) ADD_FAILURE() << zv::describe(f).toStdString();
    for (const zv::ReadingFault& f : zv::wordingFaults(w)) ADD_FAILURE() << zv::describe(f).toStdString();
}

TEST_F(HaaWindow, StateWordsStandInsideTheirPatch) {
    haaform* w = open();
    w->two_Click();
    clock->now = 100.0;
    std::map<QString, std::pair<int, int>> margins;  // words: room at the left, at the right
    auto measure = [&] {
        const QImage img = w->exlabel->grab().toImage();
        const QColor patch = w->exlabel->palette().color(w->exlabel->backgroundRole());
        const std::vector<int> ink = zv::painted::inkedColumns(img, img.rect(), patch);
        if (!ink.empty()) margins[w->exlabel->text()] = {ink.front(), img.width() - 1 - ink.back()};
    };
    struct OnShow : QObject {
        std::function<void()> f;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) f();
            return false;
        }
    } onShow;
    onShow.f = measure;
    w->exlabel->installEventFilter(&onShow);
    w->Command1_Click();
    w->exlabel->removeEventFilter(&onShow);
    measure();
    for (const char* words : {"Excited State", "Ground State"}) {
        ASSERT_TRUE(margins.count(words)) << words;
        EXPECT_GE(margins[words].first, 3) << words;
        EXPECT_GE(margins[words].second, 3) << words;
    }
}

TEST_F(HaaWindow, CascadesFollowTheAllowedPaths) {
    haaform* w = open();
    w->four_Click();
    std::set<QString> seen;
    for (int run = 0; run < 40; ++run) {
        w->Command1_Click();
        QString path = zv::atomic::haa::orbitalName(w->lastExcitedSlot);
        int level = 4;
        int leavingL = 1;
        for (const auto& e : w->lastRun) {
            EXPECT_EQ(e.upper, level);
            EXPECT_LT(e.lower, level);
            if (e.photons == 2) {
                // Only 2s, with no allowed single jump, decays by two photons.
                EXPECT_EQ(path.section('>', -1), "2s");
                EXPECT_EQ(e.slot, 10);
                EXPECT_EQ(e.wavelength, "");
            } else {
                EXPECT_EQ(e.photons, 1);
                EXPECT_TRUE(haa::singlePhotonAllowed(leavingL, haa::orbitalL(e.slot))) << path.toStdString();
                EXPECT_EQ(e.wavelength, haa::emissionWavelength(e.upper, e.lower));
            }
            if (e.lower == 2) {
                if (leavingL == 1) {
                    EXPECT_EQ(e.slot, 20);
                } else {
                    EXPECT_TRUE(e.slot == 21 || e.slot == 22);
                }
            }
            path += ">" + haa::orbitalName(e.slot);
            level = e.lower;
            leavingL = haa::orbitalL(e.slot);
        }
        EXPECT_EQ(level, 1);
        EXPECT_EQ(w->currentLevel, 4);  // back to the chosen level between runs
        seen.insert(QString::number(w->lastRun.size()));
    }
    EXPECT_TRUE(seen.count("3"));  // three emissions happen: 4p > 3s or 3d > 2p > 1s
    EXPECT_TRUE(seen.count("1"));
}

TEST_F(HaaWindow, TwoSReturnsToTheGroundStateByTwoPhotons) {
    haaform* w = open();
    w->three_Click();
    // From 3p half the falls go to 2s; a few runs find one.
    for (int run = 0; run < 30; ++run) {
        w->Command1_Click();
        if (w->lastRun.size() == 2) break;
    }
    ASSERT_EQ(w->lastRun.size(), 2u);
    EXPECT_EQ(w->lastRun[0].slot, 20);
    EXPECT_EQ(w->lastRun[0].wavelength, "656.3");
    EXPECT_EQ(w->lastRun[1].photons, 2);
    EXPECT_EQ(w->lastRun[1].slot, 10);
    EXPECT_EQ(w->Label10->text(), "2 photons");
    EXPECT_EQ(w->Label6->text(), "Hydrogen Atom: 1s");
    EXPECT_EQ(w->exlabel->text(), "Ground State");
}

TEST_F(HaaWindow, SameSeedSameRun) {
    haaform* w = open();
    w->four_Click();
    zv::resetRandom(777);
    w->Command1_Click();
    const auto first = w->lastRun;
    const int firstSlot = w->lastExcitedSlot;
    zv::resetRandom(777);
    w->Command1_Click();
    ASSERT_EQ(w->lastRun.size(), first.size());
    EXPECT_EQ(w->lastExcitedSlot, firstSlot);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(w->lastRun[i].slot, first[i].slot);
}

TEST_F(HaaWindow, PauseFromSecondFiftyEightLastsUntilSecondOne) {
    haaform* w = open();
    w->two_Click();
    clock->now = 3657.5;  // the incoming photon's flight ends just after second 58 begins
    double shownAt = -1;
    QObject::connect(w->Label10, &zv::Label::changed, [&] { shownAt = clock->now; snapshot(w, "haaform-run"); });
    w->Command1_Click();
    EXPECT_GE(shownAt, 3661.0);
    EXPECT_LT(shownAt, 3661.1);
}

TEST_F(HaaWindow, OpeningTheWavelengthMenuHidesTheElectron) {
    haaform* w = open();
    w->two_Click();
    w->Command1_Click();
    ASSERT_FALSE(w->Label10->text().isEmpty());
    emit w->wavelength->aboutToShow();
    EXPECT_EQ(w->Label10->text(), "");
    EXPECT_GE(w->electron->y() * 15, 4530);
}

TEST_F(HaaWindow, CloseDuringARunWaitsForTheRunToEnd) {
    haaform* w = open();
    w->two_Click();
    QObject::connect(w->Label10, &zv::Label::changed, w, [w] { w->close(); });
    w->Command1_Click();
    EXPECT_EQ(haaform::existing(), w);
    EXPECT_FALSE(w->running);
}

TEST_F(HaaWindow, MissingOrbitalPictureIsReportedAndTheWindowCloses) {
    haaform* w = open();
    DataFolder data;
    data.folder("orb");
    data.with([&] { w->Command1_Click(); });
    flush();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains(".orb"));
    EXPECT_EQ(haaform::existing(), nullptr);
    EXPECT_TRUE(menuEnabled());
}

TEST_F(HaaWindow, ExitReturnsToTheMenu) {
    haaform* w = open();
    w->tools.instruct->trigger();
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(haaform::existing(), nullptr);
    EXPECT_EQ(zv::Forms::existing("Instructions"), nullptr);
    EXPECT_TRUE(menuEnabled());
}
