#include "analysis/model/calcmodel.h"
#include "core/numtext.h"

namespace zv::analysis {

namespace {
QString F3(double v) { return format(v, QStringLiteral("0.000")); }
QString F2(double v) { return format(v, QStringLiteral("0.00")); }
QString F1(double v) { return format(v, QStringLiteral("0.0")); }
} // namespace

CalcTexts carbonHydrogenTexts(const AnalysisRecord& r, bool h) {
    const double nC = r.massCO2 / kMolarCO2, mC = nC * kWeightC;
    const double nH = r.massH2O / kMolarH2O * 2, mH = nH * kWeightH;
    const QString el = h ? QStringLiteral("H") : QStringLiteral("C");
    const QString gas = h ? QStringLiteral("H2O") : QStringLiteral("CO2");
    CalcTexts t;
    t[QStringLiteral("Label1")] = QStringLiteral("Step 1:  Determine the weight of the ") + gas + QStringLiteral(" produced");
    t[QStringLiteral("Label2")] = h ? QStringLiteral("(") + F3(r.h2oAfter) + QStringLiteral(" - ") + F3(r.h2oBefore) +
                                          QStringLiteral(") g   =   ") + F3(r.massH2O) + QStringLiteral(" g")
                                    : QStringLiteral("(") + F3(r.co2After) + QStringLiteral(" - ") + F3(r.co2Before) +
                                          QStringLiteral(") g   =   ") + F3(r.massCO2) + QStringLiteral(" g");
    t[QStringLiteral("Label3")] = QStringLiteral("Step 2:  Calculate the number of moles of ") + el + QStringLiteral(" in the sample");
    t[QStringLiteral("Label4")] = h ? QStringLiteral("moles of H in sample   =   2 * moles of H2O produced")
                                    : QStringLiteral("moles of C in sample   =   moles of CO2 produced");
    t[QStringLiteral("Label5")] = QStringLiteral("=");
    t[QStringLiteral("Label6")] = F3(h ? r.massH2O : r.massCO2) + QStringLiteral(" g");
    t[QStringLiteral("Label7")] = (h ? QStringLiteral("18.015") : QStringLiteral("44.009")) + QStringLiteral(" g/mol");
    t[QStringLiteral("Label8")] = h ? QStringLiteral("* 2   =   ") + F3(nH) + QStringLiteral(" mol")
                                    : QStringLiteral("=   ") + F3(nC) + QStringLiteral(" mol");
    t[QStringLiteral("Label9")] = QStringLiteral("Step 3:  Figure weight of ") + el + QStringLiteral(" in sample");
    t[QStringLiteral("Label10")] = h ? F3(nH) + QStringLiteral(" mol  *  1.008 g/mol   =   ") + F3(mH) + QStringLiteral(" g")
                                     : F3(nC) + QStringLiteral(" mol  *  12.011 g/mol   =   ") + F3(mC) + QStringLiteral(" g");
    t[QStringLiteral("Label11")] = QStringLiteral("Step 4:  Determine the weight percentage of ") + el;
    t[QStringLiteral("Label12")] = F3(h ? mH : mC) + QStringLiteral(" g");
    t[QStringLiteral("Label13")] = F3(r.massCH) + QStringLiteral(" g");
    t[QStringLiteral("Label14")] = QStringLiteral("* 100   =   ") + F2(h ? r.percentH : r.percentC) + QStringLiteral(" %");
    return t;
}

CalcTexts nitrogenTexts(const AnalysisRecord& r) {
    const double nN2 = r.n2Volume / 1000.0 / kMolarVolume, mN = nN2 * kMolarN2;
    CalcTexts t;
    t[QStringLiteral("Label1")] = QStringLiteral("Step 1:  Determine the number of moles N2 produced");
    t[QStringLiteral("Label2")] = plainText(static_cast<int>(r.n2Volume)) + QStringLiteral("/1000 l");
    t[QStringLiteral("Label3")] = QStringLiteral("22.4 l/mol");
    t[QStringLiteral("Label4")] = QStringLiteral(" =   ") + F3(nN2) + QStringLiteral(" mol");
    t[QStringLiteral("Label5")] = QStringLiteral("Step 2:  Figure weight of N in sample");
    t[QStringLiteral("Label6")] = F3(nN2) + QStringLiteral(" mol  *  28.014 g/mol   =   ") + F3(mN) + QStringLiteral(" g");
    t[QStringLiteral("Label7")] = QStringLiteral("Step 3:  Calculate the weight percentage of N");
    t[QStringLiteral("Label8")] = F3(mN) + QStringLiteral(" g");
    t[QStringLiteral("Label9")] = F3(r.massN) + QStringLiteral(" g");
    t[QStringLiteral("Label10")] = QStringLiteral("* 100   =   ") + F2(r.percentN) + QStringLiteral(" %");
    return t;
}

double sulfurEquivalenceVolume(double molesAcid) { return 2 * molesAcid / kNaOHMolarity * 1000; }

CalcTexts sulfurTexts(const AnalysisRecord& r) {
    const double V = sulfurEquivalenceVolume(r.molesAcid);
    const double mS = r.molesAcid * kWeightS;
    CalcTexts t;
    t[QStringLiteral("Label1")] = QStringLiteral("Step 1:  Determine the number of moles S in the sample");
    t[QStringLiteral("Label2")] = QStringLiteral("number of moles of S in sample   =   number of moles of H2SO4 in solution");
    t[QStringLiteral("Label3")] = QStringLiteral("=   1/2 * number of moles of NaOH added until equivalence point is reached");
    t[QStringLiteral("Label4")] = QStringLiteral("=   1/2 * (") + F1(V) + QStringLiteral(" / 1000) l  *  0.70 mol/l   =   ") +
                                  F3(r.molesAcid) + QStringLiteral(" mol");
    t[QStringLiteral("Label5")] = QStringLiteral("Step 2:  Figure weight of S in sample");
    t[QStringLiteral("Label6")] = F3(r.molesAcid) + QStringLiteral(" mol  *  32.070 g/mol   =   ") + F3(mS) + QStringLiteral(" g");
    t[QStringLiteral("Label7")] = QStringLiteral("Step 3:  Calculate the weight percentage of S");
    t[QStringLiteral("Label8")] = F3(mS) + QStringLiteral(" g");
    t[QStringLiteral("Label9")] = F3(r.massS) + QStringLiteral(" g");
    t[QStringLiteral("Label10")] = QStringLiteral("* 100   =   ") + F2(r.percentS) + QStringLiteral(" %");
    return t;
}

bool halideTallLayout(int sampleIndex, bool iodine) { return !iodine && sampleIndex >= 19 && sampleIndex <= 21; }

HalideLayout halideLayout(bool tall) {
    if (tall) return {1560, 2040, 2400, 2760, 3240, 3720, 4200, 4680, 4920, 4965, 4800, 5730};
    return {1200, 1680, 2040, 2400, 2880, 3360, 3840, 4320, 4560, 4605, 4440, 5370};
}

CalcTexts halideTexts(const AnalysisRecord& r, bool iodine) {
    const double Vd = r.volumeEq2 - r.volumeEq1;
    const double mCl = r.molesCl * kWeightCl, mI = r.molesI * kWeightI;
    const bool twoPoints = r.sampleIndex >= 19;
    CalcTexts t;
    if (iodine) {
        t[QStringLiteral("Label1")] = QStringLiteral("Step 1:  Figure number of ml AgNO3 needed to precipitate  I -");
        t[QStringLiteral("Label2")] = QStringLiteral("volume needed to reach equivalence point   =   ") + F1(r.volumeEq1) + QStringLiteral(" ml");
        t[QStringLiteral("Label3")] = QString();
        t[QStringLiteral("Label4")] = QStringLiteral("Step 2:  Determine the number of moles I in the sample");
        t[QStringLiteral("Label5")] = QStringLiteral("number of moles of I in sample   =   number of moles of I- in solution");
        t[QStringLiteral("Label6")] = QStringLiteral("=   number of moles of AgNO3 needed to precipitate  I-");
        t[QStringLiteral("Label7")] = QStringLiteral("=   (") + F1(r.volumeEq1) + QStringLiteral(" / 1000) l  *  0.4 mol/l   =   ") +
                                      F3(r.molesI) + QStringLiteral(" mol");
        t[QStringLiteral("Label8")] = QStringLiteral("Step 3:  Figure weight of I in sample");
        t[QStringLiteral("Label9")] = F3(r.molesI) + QStringLiteral(" mol  *  126.900 g/mol   =   ") + F3(mI) + QStringLiteral(" g");
        t[QStringLiteral("Label10")] = QStringLiteral("Step 4:  Calculate the weight percentage of I");
        t[QStringLiteral("Label11")] = F3(mI) + QStringLiteral(" g");
        t[QStringLiteral("Label13")] = QStringLiteral("* 100   =   ") + F2(r.percentI) + QStringLiteral(" %");
    } else {
        t[QStringLiteral("Label1")] = QStringLiteral("Step 1:  Figure number of ml AgNO3 needed to precipitate  Cl -");
        t[QStringLiteral("Label2")] =
            twoPoints ? QStringLiteral("volume until 2nd equivalence point - volume until 1st equivalence point   ")
                      : QStringLiteral("volume needed to reach equivalence point   =   ") + F1(r.volumeEq2) + QStringLiteral(" ml");
        t[QStringLiteral("Label3")] = twoPoints ? QStringLiteral("=   (") + F1(r.volumeEq2) + QStringLiteral(" - ") + F1(r.volumeEq1) +
                                                      QStringLiteral(") ml   =   ") + F1(Vd) + QStringLiteral(" ml")
                                                : QString();
        t[QStringLiteral("Label4")] = QStringLiteral("Step 2:  Determine the number of moles Cl in the sample");
        t[QStringLiteral("Label5")] = QStringLiteral("number of moles of Cl in sample   =   number of moles of Cl- in solution");
        t[QStringLiteral("Label6")] = QStringLiteral("=   number of moles of AgNO3 needed to precipitate  Cl-");
        t[QStringLiteral("Label7")] = QStringLiteral("=   (") + F1(twoPoints ? Vd : r.volumeEq2) +
                                      QStringLiteral(" / 1000) l  *  0.4 mol/l   =   ") + F3(r.molesCl) + QStringLiteral(" mol");
        t[QStringLiteral("Label8")] = QStringLiteral("Step 3:  Figure weight of Cl in sample");
        t[QStringLiteral("Label9")] = F3(r.molesCl) + QStringLiteral(" mol  *  35.453 g/mol   =   ") + F3(mCl) + QStringLiteral(" g");
        t[QStringLiteral("Label10")] = QStringLiteral("Step 4:  Calculate the weight percentage of Cl");
        t[QStringLiteral("Label11")] = F3(mCl) + QStringLiteral(" g");
        t[QStringLiteral("Label13")] = QStringLiteral("* 100   =   ") + F2(r.percentCl) + QStringLiteral(" %");
    }
    t[QStringLiteral("Label12")] = F3(r.massClI) + QStringLiteral(" g");
    return t;
}

} // namespace zv::analysis
