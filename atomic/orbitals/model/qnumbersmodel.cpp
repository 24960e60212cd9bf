/*
 * Loads n, l and m for each box of the quantum-numbers window, and gives each box its designed
 * place and its label texts. Boxes are grouped into the rows of kRows: a box takes its row's top,
 * and its left is the row's entry at the box's offset from the row's first box.
 */
#include "atomic/orbitals/model/qnumbersmodel.h"
#include "core/fieldfile.h"
#include "core/numtext.h"
#include <cmath>

namespace zv::atomic::qnum {

namespace {
// left holds up to seven edges; entries past the row's box count are zero.
struct Row { int first, last, top; int left[7]; };
constexpr Row kRows[] = {
    {1, 1, 3465, {1560}},
    {2, 2, 2400, {1560}},
    {3, 5, 2400, {2040, 2400, 2745}},
    {6, 6, 1320, {1575}},
    {7, 9, 1320, {2040, 2400, 2760}},
    {10, 14, 1320, {3435, 3780, 4125, 4485, 4830}},
    {15, 15, 240, {1560}},
    {16, 18, 240, {2040, 2400, 2760}},
    {19, 23, 240, {3435, 3765, 4110, 4455, 4800}},
    {24, 30, 240, {5520, 5880, 6240, 6600, 6960, 7320, 7680}},
};
const Row* rowOf(int k) {
    for (const Row& r : kRows)
        if (k >= r.first && k <= r.last) return &r;
    return nullptr;
}
} // namespace

Table Table::load() {
    Table t;
    FieldFile f = FieldFile::openData(QStringLiteral("dtxt\\qnum.dat"));
    for (int k = 1; k <= kBoxes; ++k) {
        t.n[k] = f.readValue();
        t.l[k] = f.readValue();
        t.m[k] = f.readValue();
    }
    f.close();
    return t;
}

// Box 12 lies in row 10–14 at offset 2, so its left is 4125.
int boxLeft(int k) { const Row* r = rowOf(k); return r ? r->left[k - r->first] : 0; }
int boxTop(int k) { const Row* r = rowOf(k); return r ? r->top : 0; }

QString valueText(const QVariant& v) {
    // Strings are shown as stored; numbers go through numText; anything unconvertible or
    // non-finite gives empty text.
    if (v.typeId() == QMetaType::QString) return v.toString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? zv::numText(d) : QString();
}

QString nText(const QVariant& v) { return QStringLiteral("n =") + valueText(v); }
QString lText(const QVariant& v) { return QStringLiteral("l =") + valueText(v); }
QString mText(const QVariant& v) { return QStringLiteral("=") + valueText(v); }

} // namespace zv::atomic::qnum
