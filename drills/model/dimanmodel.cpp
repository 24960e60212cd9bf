#include "drills/model/dimanmodel.h"
#include "core/atomweights.h"
#include "core/numtext.h"
#include <cfloat>
#include <cmath>

namespace zv::drills {

const std::array<const char*, kUnitCount>& unitNames() {
    static const std::array<const char*, kUnitCount> u = {"g", "cm", "mm", "mg", "kg", "m", "km", "L", "nm", "mol", "mL"};
    return u;
}

namespace {
enum { G, CM, MM, MG, KG, M, KM, L, NM, MOL, ML };
std::array<int, kUnitCount> ex(std::initializer_list<std::pair<int, int>> l) {
    std::array<int, kUnitCount> e{};
    for (auto [u, x] : l) e[u] = x;
    return e;
}
} // namespace

namespace {
// A molar mass to the hundredth, as its factor's text shows it.
constexpr float toHundredths(double gramsPerMole) {
    return float(double(static_cast<long long>(gramsPerMole * 100 + 0.5)) / 100);
}
constexpr float kMolarNiCl2 = toHundredths(atomweight::Ni + 2 * atomweight::Cl);
constexpr float kMolarCaCl2 = toHundredths(atomweight::Ca + 2 * atomweight::Cl);
} // namespace

const std::vector<Factor>& factors() {
    static const std::vector<Factor> f = {
        {1, 1e9f, 1, ex({{NM, 1}, {M, -1}}), "1\u00d710^9 nm", "1 m"},
        {2, 1, 1e9f, ex({{M, 1}, {NM, -1}}), "1 m", "1\u00d710^9 nm"},
        {3, 10, 1, ex({{MM, 1}, {CM, -1}}), "10 mm", "1 cm"},
        {4, 1, 10, ex({{CM, 1}, {MM, -1}}), "1 cm", "10 mm"},
        {5, 100, 1, ex({{CM, 1}, {M, -1}}), "100 cm", "1 m"},
        {6, 1, 100, ex({{M, 1}, {CM, -1}}), "1 m", "100 cm"},
        {7, 1000, 1, ex({{M, 1}, {KM, -1}}), "1000 m", "1 km"},
        {8, 1, 1000, ex({{KM, 1}, {M, -1}}), "1 km", "1000 m"},
        {9, 1000, 1, ex({{G, 1}, {KG, -1}}), "1000 g", "1 kg"},
        {10, 1, 1000, ex({{KG, 1}, {G, -1}}), "1 kg", "1000 g"},
        {11, 1000, 1, ex({{MG, 1}, {G, -1}}), "1000 mg", "1 g"},
        {12, 1, 1000, ex({{G, 1}, {MG, -1}}), "1 g", "1000 mg"},
        // Molar masses from the element table's atomic weights, to the hundredth the
        // factors show: NiCl2 58.6934 + 2 x 35.45 = 129.59, CaCl2 40.078 +
        // 2 x 35.45 = 110.98 g/mol. The 0.385 M solution is one of calcium chloride:
        // calcium carbonate (100.09 g/mol) dissolves only to about 1E-4 M.
        {20, 0.246f, 1, ex({{MOL, 1}, {L, -1}}), "0.246 mol NiCl_2", "1 L"},
        {21, 1, 0.246f, ex({{L, 1}, {MOL, -1}}), "1 L", "0.246 mol NiCl_2"},
        {22, 0.385f, 1, ex({{MOL, 1}, {L, -1}}), ".385 mol CaCl_2", "1 L"},
        {23, 1, 0.385f, ex({{L, 1}, {MOL, -1}}), "1 L", ".385 mol CaCl_2"},
        {24, kMolarCaCl2, 1, ex({{G, 1}, {MOL, -1}}), "110.98 g CaCl_2", "1 mol"},
        {25, 1, kMolarCaCl2, ex({{MOL, 1}, {G, -1}}), "1 mol", "110.98 g CaCl_2"},
        {26, kMolarNiCl2, 1, ex({{G, 1}, {MOL, -1}}), "129.59 g NiCl_2", "1 mol"},
        {27, 1, kMolarNiCl2, ex({{MOL, 1}, {G, -1}}), "1 mol", "129.59 g NiCl_2"},
        {40, 21.45f, 1, ex({{G, 1}, {CM, -3}}), "21.45 g Pt", "1 cm^3"},
        {41, 1, 21.45f, ex({{CM, 3}, {G, -1}}), "1 cm^3", "21.45 g Pt"},
        {42, 1, 1, ex({{CM, 3}, {G, -1}}), "1 cm^3", "1 g"},
        {43, 1, 1, ex({{G, 1}, {CM, -3}}), "1 g", "1 cm^3"},
        {44, 1000, 1, ex({{CM, 3}, {L, -1}}), "1000 cm^3", "1 L"},
        {45, 1, 1000, ex({{L, 1}, {CM, -3}}), "1 L", "1000 cm^3"},
        {46, 1000, 1, ex({{ML, 1}, {L, -1}}), "1000 mL", "1 L"},
        {47, 1, 1000, ex({{L, 1}, {ML, -1}}), "1 L", "1000 mL"},
        {60, 0.09f, 1, ex({{L, 1}}), ".090 L Pt", ""},
        {61, 200, 1, ex({{ML, 1}}), "200. mL", ""},
        {62, 500, 1, ex({{CM, 3}}), "500cm^3", ""},
        {63, 5, 1, ex({{KG, 1}}), "5 kg", ""},
        {64, 900, 1, ex({{MG, 1}}), "900 mg", ""},
        {65, 5, 1, ex({{KM, 1}}), "5 km", ""},
        {66, 35, 1, ex({{MM, 1}}), "35 mm", ""},
        {67, 34, 1, ex({{KG, 1}}), "34 kg", ""},
        {68, 5, 1, ex({{KG, 1}}), "5 kg", ""},
        {69, 7, 1, ex({{MG, 1}}), "7 mg", ""},
    };
    return f;
}

const Factor* factor(int k) {
    for (const Factor& f : factors())
        if (f.index == k) return &f;
    return nullptr;
}

namespace {
bool normal(double v) { return std::fabs(v) >= FLT_MIN && std::fabs(v) <= FLT_MAX; }
} // namespace

bool canAppend(const std::vector<int>& chain, int k) {
    double n = 1, d = 1;
    std::vector<int> all = chain;
    all.push_back(k);
    for (int i : all) {
        const Factor* f = factor(i);
        if (!f) return false;
        n *= f->numerator;
        d *= f->denominator;
        if (!normal(n) || !normal(d)) return false;
    }
    return normal(float(n) / float(d));
}

ChainResult evaluateChain(const std::vector<int>& chain) {
    ChainResult r;
    float n = 1, d = 1;
    for (int k : chain) {
        const Factor* f = factor(k);
        if (!f) continue;
        n *= f->numerator;
        d *= f->denominator;
        for (int u = 0; u < kUnitCount; ++u) r.unitSums[u] += float(f->exponents[u]);
    }
    r.value = n / d;
    r.ok = std::isfinite(r.value) && normal(n) && normal(d) && normal(r.value);
    r.answer = plainText(r.value);
    for (int u = 0; u < kUnitCount; ++u) {
        const float s = r.unitSums[u];
        if (s > 0) r.top += QString::fromLatin1(unitNames()[u]) + "^" + numText(s);
        else if (s < 0) r.bottom += QString::fromLatin1(unitNames()[u]) + "^" + numText(-s);
    }
    return r;
}

FactorChain::Append FactorChain::append(int k) {
    if (size() >= kMaxChain) return Append::Full;
    if (!canAppend(m_factors, k)) return Append::OutOfRange;
    m_factors.push_back(k);
    evaluate();
    return Append::Added;
}

void FactorChain::remove(int slot) {
    if (slot < 1 || slot > size()) return;
    m_factors.erase(m_factors.begin() + (slot - 1));
    evaluate();
}

void FactorChain::startWith(int k) {
    m_factors.assign(1, k);
    evaluate();
}

void FactorChain::clear() {
    m_factors.clear();
    evaluate();
}

int FactorChain::at(int slot) const { return slot >= 1 && slot <= size() ? m_factors[slot - 1] : 0; }

} // namespace zv::drills
