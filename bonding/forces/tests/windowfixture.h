#pragma once
// A fixture for the windows on forces and bonds: the shell and these windows
// registered, message boxes recorded, every window closed after each test.
#include "form.h"
#include "msgbox.h"
#include "picturemenu.h"
#include <QCoreApplication>
#include <QFont>
#include <gtest/gtest.h>
#include <vector>

namespace zv::bonding { void registerForceWindows(); }

struct ForceWindowTest : ::testing::Test {
    std::vector<zv::MsgRecord> msgs;
    static void SetUpTestSuite() {
        static bool done = false;
        if (done) return;
        done = true;
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitution(QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans"));
        zv::shell::registerShellWindows();
        zv::bonding::registerForceWindows();
    }
    void SetUp() override {
        zv::setMsgHook([this](const zv::MsgRecord& r) { msgs.push_back(r); return zv::MsgResult::Ok; });
    }
    void TearDown() override {
        for (const QString& n : zv::Forms::names()) {
            if (zv::Form* f = zv::Forms::existing(n)) f->setEnabled(true);
            zv::Forms::unload(n);
        }
        flush();
        zv::setMsgHook([](const zv::MsgRecord&) { return zv::MsgResult::Ok; });
    }
    static void flush() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The bonding menu as it stands while one of its windows is open.
    static void menuDisabled() {
        zv::Form* m = zv::Forms::show(QStringLiteral("molecularOld"));
        ASSERT_NE(m, nullptr);
        m->setEnabled(false);
    }
    static bool menuEnabled() {
        zv::Form* m = zv::Forms::existing(QStringLiteral("molecularOld"));
        return m && m->isEnabled();
    }
};
