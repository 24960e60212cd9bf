#pragma once
// The formula windows' tests: the shared window fixture with these windows, a test
// periodic table and a test topic window registered.
#include "testing/flushevents.h"
#include "platform/form.h"
#include "shell/instructions.h"
#include "platform/messages.h"
#include "shell/picturemenu.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "testing/windowtest.h"
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <vector>

namespace zv::periodic { void registerFormulaWindows(); }

namespace formula_tests {

// The periodic table as a lent tool closes: through the shared protocol.
class fakePeriodic : public zv::FormT<fakePeriodic> {
public:
    static constexpr const char* kName = "periodic";
    fakePeriodic() { setClientSizeTwips(3000, 2000); }
    void Form_Unload(bool&) override { zv::shell::closeToReturnForm(this); }
};

// A topic window with the usual Tools menu.
class fakeTopic : public zv::shell::TopicWindow<fakeTopic> {
public:
    static constexpr const char* kName = "gaslaw";  // a row of the matter menu opens it
    fakeTopic() {
        setClientSizeTwips(3000, 2000);
        tm = addTools("ZVinst\\mwt.txt", "Gas Laws");
    }
    zv::shell::ToolsMenu tm;
};

// The formula windows with the test windows above, each registered once.
inline void registerFormulaAndStandIns() {
    fakePeriodic::registerForm();
    fakeTopic::registerForm();
    zv::periodic::registerFormulaWindows();
}

struct FormulaWindowTest : zv::WindowTest {
    static void SetUpTestSuite() { registerOnce(registerFormulaAndStandIns); }
    void SetUp() override {
        zv::shell::returnForm = "Zelvarin";
        zv::WindowTest::SetUp();
    }
    void TearDown() override {
        // Lent tools first: their close shows the window they return to.
        for (int pass = 0; pass < 2; ++pass) {
            for (const char* n : {"periodic", "molweight", "units", "gaslaw"}) zv::Forms::unload(n);
            for (const QString& n : zv::Forms::names()) zv::Forms::unload(n);
            zv::flushEvents();
        }
        zv::shell::returnForm = "Zelvarin";
        zv::WindowTest::TearDown();
    }
    std::vector<QString> messageTexts() const {
        std::vector<QString> v;
        for (const auto& m : msgs) v.push_back(m.text);
        return v;
    }
};

} // namespace formula_tests
