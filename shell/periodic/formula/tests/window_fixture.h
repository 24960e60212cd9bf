#pragma once
// Shared set-up of the window tests: the shell's menus, this group's windows, a stand-in
// periodic table and a stand-in topic window, message boxes recorded.
#include "platform/form.h"
#include "shell/instructions.h"
#include "platform/msgbox.h"
#include "shell/picturemenu.h"
#include "shell/shared.h"
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <vector>

namespace zv::periodic { void registerFormulaWindows(); }

namespace formula_tests {

inline void flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The periodic table as a lent tool closes: through the shared protocol.
class fakePeriodic : public zv::FormT<fakePeriodic> {
public:
    fakePeriodic() : FormT("periodic") { setClientSizeTwips(3000, 2000); }
    void Form_Unload(bool&) override { zv::shell::closeToReturnForm(this); }
};

// A topic window with the usual Tools menu.
class fakeTopic : public zv::FormT<fakeTopic> {
public:
    fakeTopic() : FormT("gaslaw") {
        setClientSizeTwips(3000, 2000);
        tm = zv::shell::addToolsMenu(this, "ZVinst\\mwt.txt", "Gas Laws", [this] { unload(); });
    }
    void Form_Unload(bool&) override { zv::shell::exitToMenu(this, "matter"); }
    zv::shell::ToolsMenu tm;
};

struct WindowTest : ::testing::Test {
    std::vector<zv::MsgRecord> msgs;
    static void SetUpTestSuite() {
        zv::shell::registerShellWindows();
        fakePeriodic::registerForm("periodic");
        fakeTopic::registerForm("gaslaw");
        zv::periodic::registerFormulaWindows();
    }
    void SetUp() override {
        zv::shell::returnForm = "Zelvarin";
        zv::setMsgHook([this](const zv::MsgRecord& r) { msgs.push_back(r); return zv::MsgResult::Ok; });
    }
    void TearDown() override {
        // Lent tools first: their close shows the window they return to.
        for (int pass = 0; pass < 2; ++pass) {
            for (const char* n : {"periodic", "molweight", "units", "gaslaw"}) zv::Forms::unload(n);
            for (const QString& n : zv::Forms::names()) zv::Forms::unload(n);
            flush();
        }
        zv::shell::returnForm = "Zelvarin";
        zv::setMsgHook([](const zv::MsgRecord&) { return zv::MsgResult::Ok; });
    }
    std::vector<QString> messageTexts() const {
        std::vector<QString> v;
        for (const auto& m : msgs) v.push_back(m.text);
        return v;
    }
};

} // namespace formula_tests
