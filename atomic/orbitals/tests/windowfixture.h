#pragma once
// A fixture for the orbital windows: the menus and these windows registered, message
// boxes recorded, every window closed after each test.
#include "form.h"
#include "msgbox.h"
#include "picturemenu.h"
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace zv::atomic { void registerOrbitalWindows(); }

struct OrbitalWindowTest : ::testing::Test {
    std::vector<zv::MsgRecord> msgs;
    static void SetUpTestSuite() {
        static bool done = false;
        if (done) return;
        done = true;
        // The program's font mapping, so that the windows are laid out in the type they show.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitution(QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        zv::shell::registerShellWindows();
        zv::atomic::registerOrbitalWindows();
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
    // The atomic menu as it stands while one of its windows is open.
    static void menuDisabled() {
        zv::Form* m = zv::Forms::show(QStringLiteral("atomic"));
        ASSERT_NE(m, nullptr);
        m->setEnabled(false);
    }
    static bool menuEnabled() {
        zv::Form* m = zv::Forms::existing(QStringLiteral("atomic"));
        return m && m->isEnabled();
    }
    // Writes a window's picture when ZV_SNAPSHOT_DIR names a folder (to look at it).
    static void snapshot(QWidget* w, const QString& name) {
        const QString dir = qEnvironmentVariable("ZV_SNAPSHOT_DIR");
        if (!dir.isEmpty()) w->grab().save(dir + "/" + name + ".png");
    }
};
