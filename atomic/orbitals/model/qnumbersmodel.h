#pragma once
// The quantum-number window's model: the thirty orbital boxes of the shells 1 to 4,
// their places, and the texts of n, l and m. No widgets.
#include <QString>
#include <QVariant>
#include <array>

namespace zv::atomic::qnum {

constexpr int kBoxes = 30;

struct Table {
    std::array<QVariant, kBoxes + 1> n, l, m;
    static Table load();  // "dtxt\\qnum.dat"; throws zv::DataError
};

int boxLeft(int k);
int boxTop(int k);

// The text of a number as the panel shows it: a blank before a value of 0 or more,
// a minus sign before a negative one (" 2", "-1").
QString valueText(const QVariant& v);
QString nText(const QVariant& v);   // "n = 2"
QString lText(const QVariant& v);   // "l = 1"
QString mText(const QVariant& v);   // "= 0", "=-1"

} // namespace zv::atomic::qnum
