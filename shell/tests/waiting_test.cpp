// Who waits for whom, as the shell's notes hold it, with small windows of the test's own:
// a window waits for a window it opened while that window, or one that window opened,
// stands, however far down; and a window opened by another finds its opener only while the
// opener stands, never while the opener is on its way out.
#include "platform/form.h"
#include "shell/openedwindow.h"
#include "shell/shared.h"
#include "testing/flushevents.h"
#include "testing/windowtest.h"
#include <gtest/gtest.h>
#include <functional>
#include <vector>

using namespace zv;

namespace {

template <class T>
class probe : public FormT<T> {
public:
    probe() { this->setClientSizeTwips(2000, 1500); }
};
class probeA : public probe<probeA> { public: static constexpr const char* kName = "probeA"; };
class probeB : public probe<probeB> { public: static constexpr const char* kName = "probeB"; };
class probeC : public probe<probeC> { public: static constexpr const char* kName = "probeC"; };
class probeD : public probe<probeD> { public: static constexpr const char* kName = "probeD"; };

// A window opened by another, which notes what standingOpener() says as it leaves, and
// which window the shell raises for it then (raiseOpener).
class probeSub : public shell::OpenedWindow<probeSub> {
public:
    static constexpr const char* kName = "probeSub";
    inline static std::vector<const Form*> openerWhenLeaving;
    inline static std::vector<const Form*> raisedWhenLeaving;
    void Form_Unload(bool& cancel) override {
        openerWhenLeaving.push_back(standingOpener());
        raisedWhenLeaving.push_back(shell::raiseOpener(this));
        OpenedWindow::Form_Unload(cancel);
    }
};
// An opener that closes what it opened when it closes, as every opened window does.
class probeOpener : public shell::OpenedWindow<probeOpener> {
public:
    static constexpr const char* kName = "probeOpener";
};

void registerProbes() {
    probeA::registerForm();
    probeB::registerForm();
    probeC::registerForm();
    probeD::registerForm();
    probeSub::registerForm();
    probeOpener::registerForm();
}

struct WaitingTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerProbes); }
    // The probes leave with this suite: the other tests of this program know no such windows.
    static void TearDownTestSuite() {
        for (const char* n : {"probeA", "probeB", "probeC", "probeD", "probeSub", "probeOpener"}) Forms::remove(n);
    }
};

} // namespace

// A waits for B; B opens C beside it (and C may open D beside it); B, and C where D stands,
// hide in place of closing. A waits, disabled, while the last of them stands, and is usable
// once that one leaves, by closing or by hiding in place of closing: the leaving frees the
// windows that waited for whatever opened it, however far up, not only its own opener.
TEST_F(WaitingTest, AWindowWaitsUntilEveryWindowItsWindowOpenedHasLeft) {
    struct Case {
        const char* what;
        std::vector<const char*> beside;  // opened beside one another in turn, from B
        bool lastHides;                   // the last leaves by hiding, not closing
    };
    const Case cases[] = {
        {"C beside B closes", {"probeC"}, false},
        {"C beside B hides", {"probeC"}, true},
        {"D beside C beside B closes", {"probeC", "probeD"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form* a = Forms::show("probeA");
        Form* b = shell::openAndWait(a, QStringLiteral("probeB"));
        ASSERT_NE(b, nullptr);
        std::vector<Form*> chain{b};
        for (const char* name : c.beside) {
            Form* next = shell::openBeside(chain.back(), QString::fromLatin1(name));
            ASSERT_NE(next, nullptr);
            chain.push_back(next);
        }
        Form* last = chain.back();
        for (Form* f : chain)
            if (f != last) f->hide();  // hidden in place of closing
        flushEvents();
        EXPECT_FALSE(a->isEnabled()) << "usable while " << last->formName().toStdString() << " stands";
        if (c.lastHides)
            last->hide();
        else
            last->close();
        flushEvents();
        EXPECT_TRUE(a->isEnabled()) << "still disabled, nothing it waits for standing";
        for (const QString& n : Forms::names()) Forms::unload(n);
        flushEvents();
    }
}

// A window opened by another finds its opener while the opener stands, when it leaves by
// itself; when the opener closes and takes it along, it finds none: an opener on its way
// out is never handed to it (a window that writes back into its opener would write into a
// closing one), nor raised for it. Opened to wait and opened beside alike.
TEST_F(WaitingTest, AnOpenedWindowFindsNoOpenerOnItsWayOut) {
    using Open = std::function<Form*(Form*)>;
    const std::pair<const char*, Open> opens[] = {
        {"opened to wait", [](Form* o) { return shell::openAndWait(o, QStringLiteral("probeSub")); }},
        {"opened beside", [](Form* o) { return shell::openBeside(o, QStringLiteral("probeSub")); }},
    };
    for (const auto& [how, open] : opens) {
        for (const bool openerLeaves : {false, true}) {
            SCOPED_TRACE(std::string(how) + (openerLeaves ? ", its opener closed" : ", closed by itself"));
            Form* opener = Forms::show("probeOpener");
            auto* sub = static_cast<probeSub*>(open(opener));
            ASSERT_NE(sub, nullptr);
            EXPECT_EQ(sub->standingOpener(), opener);
            probeSub::openerWhenLeaving.clear();
            probeSub::raisedWhenLeaving.clear();
            if (openerLeaves)
                opener->unload();  // in code: an opener that waits refuses its close box
            else
                sub->close();
            flushEvents();
            EXPECT_EQ(Forms::existing("probeSub"), nullptr);
            ASSERT_EQ(probeSub::openerWhenLeaving.size(), 1u);
            EXPECT_EQ(probeSub::openerWhenLeaving[0], openerLeaves ? nullptr : opener);
            EXPECT_EQ(probeSub::raisedWhenLeaving, probeSub::openerWhenLeaving) << "an opener on its way out raised";
            for (const QString& n : Forms::names()) Forms::unload(n);
            flushEvents();
        }
    }
}

// A window brings its opener forward through the shell (raiseOpener) only while the opener
// stands shown: raised, and left as usable or not as it was; never one hidden in place of
// closing (it is not shown again), never one that has closed (none is loaded again), and no
// window for one that nothing opened.
TEST_F(WaitingTest, AWindowRaisesItsOpenerOnlyWhileItStandsShown) {
    Form* a = Forms::show("probeA");
    Form* b = shell::openBeside(a, QStringLiteral("probeB"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(shell::raiseOpener(b), a);
    a->setEnabled(false);
    EXPECT_EQ(shell::raiseOpener(b), a);
    EXPECT_FALSE(a->isEnabled()) << "made usable by being raised";
    a->setEnabled(true);
    a->hide();  // in place of closing
    flushEvents();
    EXPECT_EQ(shell::raiseOpener(b), nullptr);
    EXPECT_FALSE(a->isVisible()) << "shown again";
    a->unload();  // a plain window: the window it opened stays
    flushEvents();
    ASSERT_NE(Forms::existing("probeB"), nullptr);
    EXPECT_EQ(shell::raiseOpener(b), nullptr);
    EXPECT_EQ(Forms::existing("probeA"), nullptr) << "loaded again";
    EXPECT_EQ(shell::raiseOpener(Forms::show("probeC")), nullptr);
}
