#pragma once
// A fixture for the orbital windows: the menus and these windows registered, message
// boxes recorded, every window closed after each test.
#include "platform/form.h"
#include "testing/windowtest.h"
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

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

// WCAG 2 contrast of two colours: (L1 + 0.05) / (L2 + 0.05) of their relative luminances.
inline double contrastRatio(QRgb a, QRgb b) {
    auto lum = [](QRgb c) {
        auto lin = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a control's painted text against what it is painted on, both read from
// the grabbed window: the control's most common pixel is the background, the ink the
// pixel that stands out most from it.
inline double paintedContrast(QWidget* window, const QWidget* control) {
    const QImage img = window->grab().toImage();
    const QRect r = QRect(control->mapTo(window, QPoint(0, 0)), control->size()).intersected(img.rect());
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[img.pixel(x, y) | 0xff000000u];
    if (counts.empty()) return 1;
    const QRgb back = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    double best = 1;
    for (const auto& [c, n] : counts) best = std::max(best, contrastRatio(c, back));
    return best;
}
