#pragma once
// A fixture for the windows on forces and bonds: the shell and these windows
// registered, message boxes recorded, every window closed after each test.
#include "platform/form.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <gtest/gtest.h>

namespace zv::bonding { void registerForceWindows(); }

struct ForceWindowTest : zv::WindowTest {
    static void SetUpTestSuite() { registerOnce(zv::bonding::registerForceWindows); }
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
