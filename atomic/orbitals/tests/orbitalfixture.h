#pragma once
// A fixture for the orbital windows: the menus and these windows registered, message
// boxes recorded, every window closed after each test.
#include "platform/form.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <gtest/gtest.h>

namespace zv::atomic { void registerOrbitalWindows(); }

struct OrbitalWindowTest : zv::WindowTest {
    static void SetUpTestSuite() { registerOnce(zv::atomic::registerOrbitalWindows); }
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
};
