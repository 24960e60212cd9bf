#include "thermo/model/hessmodel.h"
#include "core/datapaths.h"
#include "core/numtext.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zv::thermo {

namespace {

[[noreturn]] void bad(const FieldFile& f, const QString& what) {
    throw DataError(QStringLiteral("The data file \"%1\" is damaged: item %2 %3.").arg(f.name()).arg(f.itemsRead()).arg(what));
}

// What a reaction table can mean. The largest reaction enthalpies of a general-chemistry
// table are some thousands of kJ and its coefficients a few tens; values far past these
// are damage, and refusing them keeps every sum of up to 101 lines finite and printable.
constexpr double kMaxEnthalpy = 1e6;      // kJ
constexpr double kMaxCoefficient = 1000;

double readEnthalpy(FieldFile& f) {
    const double dH = f.readDouble();
    if (!(std::fabs(dH) <= kMaxEnthalpy))
        bad(f, QStringLiteral("(%1) is not an enthalpy from -%2 to %2 kJ").arg(plainText(dH), plainText(kMaxEnthalpy)));
    return dH;
}

float readCoefficient(FieldFile& f) {
    const float c = f.readSingle();
    if (!(std::fabs(c) <= kMaxCoefficient))
        bad(f, QStringLiteral("(%1) is not a coefficient from -%2 to %2").arg(plainText(c), plainText(kMaxCoefficient)));
    return c;
}

int16_t readCount(FieldFile& f) {
    const int16_t n = f.readInteger();
    if (n < 0 || n > kHessSlots) bad(f, QStringLiteral("(%1) is not a count from 0 to %2").arg(n).arg(kHessSlots));
    return n;
}

int16_t readSpecies(FieldFile& f) {
    const int16_t s = f.readInteger();
    if (s < 0 || s >= kHessSlots) bad(f, QStringLiteral("(%1) is not a species number from 0 to 100").arg(s));
    return s;
}

// A species a reaction names must have a name in the labels file: the lists would
// otherwise show a coefficient alone (a labels file missing its first record drops
// carbon from every reaction).
int16_t readNamedSpecies(FieldFile& f, const HessData& d) {
    const int16_t s = readSpecies(f);
    if (d.labelTable[static_cast<size_t>(s)].trimmed().isEmpty())
        bad(f, QStringLiteral("(%1) is a species that has no name in \"dtxt\\labels.txt\"").arg(s));
    return s;
}

void readSide(FieldFile& f, const HessData& d, int16_t n, std::vector<int16_t>& species, std::vector<float>& coef) {
    species.resize(n);
    coef.resize(n);
    for (int k = 0; k < n; ++k) {
        coef[k] = readCoefficient(f);
        species[k] = readNamedSpecies(f, d);
    }
}

// A table of dtxt as a message names it: as it lies in the data folder ("dtxt/labels.txt"),
// as the reader's own messages about the same file do.
QString shownTable(const char* file) { return dataFault({QStringLiteral("dtxt/") + QLatin1String(file)}).shown; }

// Name of a species as stored; an index out of range would be a reader fault.
const QString& name(const HessData& d, int s) { return d.labelTable.at(static_cast<size_t>(s)); }

QString joined(const QStringList& parts) { return parts.join(QStringLiteral(" + ")); }

// Between the two sides of a shown reaction.
const QString kArrow = QStringLiteral(" \u2192 ");

} // namespace

void readLabels(FieldFile& f, HessData& d) {
    if (f.atEnd()) throw DataError(QStringLiteral("The data file \"%1\" is empty: it holds no species name.").arg(f.name()));
    while (!f.atEnd()) {
        const double v = f.readDouble();
        const double k = roundHalfEven(v);
        if (!(k >= 0 && k < kHessSlots)) bad(f, QStringLiteral("(%1) is not a species number from 0 to 100").arg(plainText(v)));
        d.labelTable[static_cast<size_t>(k)] = f.readText();
    }
}

void readReactions(FieldFile& f, HessData& d) {
    d.reactionTable.clear();
    if (f.atEnd()) throw DataError(QStringLiteral("The data file \"%1\" is empty: it holds no reaction.").arg(f.name()));
    while (!f.atEnd()) {
        if (d.reactionTable.size() >= static_cast<size_t>(kHessSlots))
            bad(f, QStringLiteral("starts a record beyond the 101 the table holds"));
        HessReaction r;
        r.dH = readEnthalpy(f);
        r.count1 = readCount(f);
        readSide(f, d, r.count1, r.species1, r.coef1);
        r.count2 = readCount(f);
        readSide(f, d, r.count2, r.species2, r.coef2);
        d.reactionTable.push_back(std::move(r));
    }
}

void checkTargets(const HessData& d) {
    for (const HessTarget& t : hessTargets) {
        const QString equation = QString::fromLatin1(t.equation);
        for (const QString& side : equation.split(QStringLiteral(" -> "))) {
            for (QString species : side.split(QStringLiteral(" + "))) {
                // "2C4H10", ".5O2": the coefficient goes, the formula stays.
                while (!species.isEmpty() && (species[0].isDigit() || species[0] == QLatin1Char('.'))) species.remove(0, 1);
                bool named = false, used = false;
                for (int s = 0; s < kHessSlots; ++s) {
                    if (d.labelTable[static_cast<size_t>(s)].trimmed() != species) continue;
                    named = true;
                    for (const HessReaction& r : d.reactionTable)
                        for (const auto* held : {&r.species1, &r.species2})
                            used = used || std::find(held->begin(), held->end(), s) != held->end();
                }
                if (!named)
                    throw DataError(QStringLiteral("The data file \"%1\" is incomplete: no species is named "
                                                   "\"%2\", which the target reaction %3 needs.")
                                        .arg(shownTable("labels.txt"), species, equation));
                if (!used)
                    throw DataError(QStringLiteral("The data file \"%1\" is incomplete: no reaction holds "
                                                   "%2, which the target reaction %3 needs.")
                                        .arg(shownTable("reaction.txt"), species, equation));
            }
        }
    }
}

HessData loadHessData() {
    // Both files are opened before either is read, so a missing one is reported first.
    FieldFile reactions = FieldFile::openData(QStringLiteral("dtxt\\reaction.txt"));
    FieldFile labels = FieldFile::openData(QStringLiteral("dtxt\\labels.txt"));
    HessData d;
    readLabels(labels, d);
    readReactions(reactions, d);
    checkTargets(d);
    return d;
}

QString coefText(float c) {
    if (c == 1.0f) return QString();
    return numText(c).trimmed();
}

QString formulaText(const QString& formula) {
    QString out = formula;
    for (QChar& ch : out)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ch = QChar(0x2080 + (ch.unicode() - '0'));
    return out;
}

QString equationText(const QString& typed) {
    QStringList sides;
    for (const QString& side : typed.split(QStringLiteral(" -> "))) {
        QStringList terms;
        for (const QString& term : side.split(QStringLiteral(" + "))) {
            qsizetype k = 0;  // the coefficient's digits and point stay on the line
            while (k < term.size() && (term[k].isDigit() || term[k] == QLatin1Char('.'))) ++k;
            terms << term.left(k) + formulaText(term.mid(k));
        }
        sides << terms.join(QStringLiteral(" + "));
    }
    return sides.join(kArrow);
}

QString sideText(const HessData& d, const HessReaction& r, bool firstSide) {
    QStringList parts;
    const auto& sp = firstSide ? r.species1 : r.species2;
    const auto& co = firstSide ? r.coef1 : r.coef2;
    for (size_t k = 0; k < sp.size(); ++k)
        parts << coefText(firstSide ? co[k] : -co[k]) + formulaText(name(d, sp[k]));
    return joined(parts);
}

QString forwardLine(const HessData& d, int i) {
    const HessReaction& r = d.reactionTable.at(static_cast<size_t>(i));
    return sideText(d, r, false) + kArrow + sideText(d, r, true) + QStringLiteral("   \u0394H = ") +
           format(-r.dH, QStringLiteral("#####.00"));
}

QString reverseLine(const HessData& d, int i) {
    const HessReaction& r = d.reactionTable.at(static_cast<size_t>(i));
    return sideText(d, r, true) + kArrow + sideText(d, r, false) + QStringLiteral("   \u0394H = ") +
           format(r.dH, QStringLiteral("#####.00"));
}

const std::array<HessTarget, 27> hessTargets = {{
    {"comb_methane_Click", "Combustions", nullptr, "Methane", "CH4 + 2O2 -> CO2 + 2H2O", -802.34},
    {"comb_propane_Click", "Combustions", nullptr, "Propane", "C3H8 + 5O2 -> 3CO2 + 4H2O", -2043.92},
    {"comb_butane_Click", "Combustions", nullptr, "Butane", "2C4H10 + 13O2 -> 8CO2 + 10H2O", -5313.98},
    {"comb_hexane_Click", "Combustions", nullptr, "Hexane", "2C6H14 + 19O2 -> 12CO2 + 14H2O", -7773.22},
    // The acids' values come from the same formation table as the stored reactions
    // (sulfuric acid liquid, nitric acid gas, boric acid solid; water vapour).
    {"asynth_sulfuric_Click", "Acid Synthesis", nullptr, "Sulfuric Acid", "SO3 + H2O -> H2SO4", -176.45},
    {"asynth_nitric_Click", "Acid Synthesis", nullptr, "Nitric Acid", "NO2 + NO3 + H2O -> 2HNO3", -132.61},
    {"asynth_boric_Click", "Acid Synthesis", nullptr, "Boric Acid", "B2O3 + 3H2O -> 2H3BO3", -190.44},
    {"opure_fe2o3_Click", "Ore Purification", nullptr, "Fe2O3", "Fe2O3 + 3CO -> 2Fe + 3CO2", -24.77},
    {"pore_al203_Click", "Ore Purification", nullptr, "Al2O3", "Al2O3 + 3CO -> 2Al + 3CO2", 826.73},
    {"adisp_mgohf_Click", "Acid Displacement Reactions", "MgO", "+ HF", "MgO + 2HF -> MgF2 + H2O", -221.32},
    {"adisp_mgohcl_Click", "Acid Displacement Reactions", "MgO", "+ HCl", "MgO + 2HCl -> MgCl2 + H2O", -96.82},
    {"adisp_mgohbr_Click", "Acid Displacement Reactions", "MgO", "+ HBr", "MgO + 2HBr -> MgBr2 + H2O", -91.58},
    {"adisp_caohf_Click", "Acid Displacement Reactions", "CaO", "+ HF", "CaO + 2HF -> CaF2 + H2O", -284.17},
    {"adisp_caohcl_Click", "Acid Displacement Reactions", "CaO", "+ HCl", "CaO + 2HCl -> CaCl2 + H2O", -217.91},
    {"adisp_caohbr_Click", "Acid Displacement Reactions", "CaO", "+ HBr", "CaO + 2HBr -> CaBr2 + H2O", -216.76},
    {"adisp_srohf_Click", "Acid Displacement Reactions", "SrO", "+ HF", "SrO + 2HF -> SrF2 + H2O", -323.88},
    {"adisp_srohcl_Click", "Acid Displacement Reactions", "SrO", "+ HCl", "SrO + 2HCl -> SrCl2 + H2O", -294.01},
    {"adisp_srohbr_Click", "Acid Displacement Reactions", "SrO", "+ HBr", "SrO + 2HBr -> SrBr2 + H2O", -294.54},
    {"hdisp_mgof2_Click", "Halide Displacement Reactions", "MgO", "+ F2", "MgO + F2 -> MgF2 + .5O2", -521.7},
    {"hdisp_mgocl2_Click", "Halide Displacement Reactions", "MgO", "+ Cl2", "MgO + Cl2 -> MgCl2 + .5O2", -39.62},
    {"hdisp_mgobr2_Click", "Halide Displacement Reactions", "MgO", "+ Br2", "MgO + Br2 -> MgBr2 + .5O2", 77.44},
    {"hdisp_caof2_Click", "Halide Displacement Reactions", "CaO", "+ F2", "CaO + F2 -> CaF2 + .5O2", -584.55},
    {"hdisp_caocl2_Click", "Halide Displacement Reactions", "CaO", "+ Cl2", "CaO + Cl2 -> CaCl2 + .5O2", -160.71},
    {"hdisp_caobr2_Click", "Halide Displacement Reactions", "CaO", "+ Br2", "CaO + Br2 -> CaBr2 + .5O2", -47.74},
    {"hdisp_srof2_Click", "Halide Displacement Reactions", "SrO", "+ F2", "SrO + F2 -> SrF2 + .5O2", -624.26},
    {"hdisp_srocl2_Click", "Halide Displacement Reactions", "SrO", "+ Cl2", "SrO + Cl2 -> SrCl2 + .5O2", -236.81},
    {"hdisp_srobr2_Click", "Halide Displacement Reactions", "SrO", "+ Br2", "SrO + Br2 -> SrBr2 + .5O2", -125.52},
}};

void HessSum::reset() {
    lines = 0;
    dHsum = 0;
    netCoef.fill(0.0f);
}

bool HessSum::add(const HessData& d, int i, bool forward) {
    if (i < 0 || i >= static_cast<int>(d.reactionTable.size()) || lines >= kHessSlots) return false;
    const HessReaction& r = d.reactionTable[static_cast<size_t>(i)];
    const float s = forward ? 1.0f : -1.0f;
    dHsum += forward ? -r.dH : r.dH;
    summaryIndex[static_cast<size_t>(lines++)] = static_cast<int16_t>(forward ? i + 1 : -(i + 1));
    for (size_t k = 0; k < r.species1.size(); ++k) netCoef[r.species1[k]] += s * r.coef1[k];
    for (size_t k = 0; k < r.species2.size(); ++k) netCoef[r.species2[k]] += s * r.coef2[k];
    return true;
}

bool HessSum::remove(const HessData& d, int k) {
    if (k < 0 || k >= lines) return false;
    const int e = summaryIndex[static_cast<size_t>(k)];
    const int i = std::abs(e) - 1;
    if (i < 0 || i >= static_cast<int>(d.reactionTable.size())) return false;
    const HessReaction& r = d.reactionTable[static_cast<size_t>(i)];
    const float s = e > 0 ? 1.0f : -1.0f;
    dHsum += s * r.dH;
    for (size_t j = 0; j < r.species1.size(); ++j) netCoef[r.species1[j]] -= s * r.coef1[j];
    for (size_t j = 0; j < r.species2.size(); ++j) netCoef[r.species2[j]] -= s * r.coef2[j];
    for (int j = k; j + 1 < lines; ++j) summaryIndex[static_cast<size_t>(j)] = summaryIndex[static_cast<size_t>(j + 1)];
    --lines;
    return true;
}

QString HessSum::dHoutText() const { return format(dHsum, QStringLiteral("###0.00")); }

bool HessSum::matched() const {
    const double rounded = QString::number(dHsum, 'g', 15).toDouble();
    return std::fabs(rounded - dHtarget) < 0.01;
}

QString HessSum::resultLine(const HessData& d) const {
    QStringList products, reactants;
    for (int s = 0; s < kHessSlots; ++s) {
        const float c = netCoef[static_cast<size_t>(s)];
        if (c > 0) products << coefText(c) + formulaText(name(d, s));
        else if (c < 0) reactants << coefText(-c) + formulaText(name(d, s));
    }
    if (products.isEmpty() || reactants.isEmpty()) return QString();
    return joined(reactants) + kArrow + joined(products) + QStringLiteral("  \u0394H = ") + dHoutText();
}

} // namespace zv::thermo
