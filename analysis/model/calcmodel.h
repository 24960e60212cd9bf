#pragma once
// The worked calculations of the four calculation windows as label texts. Each line starts
// from what the window before showed (weights to 1 mg, the N2 volume, volumes to 0.1 ml)
// and goes on from the digits the line before shows: moles and masses with five
// significant figures, percents with two decimals, so a student who multiplies out any
// line gets its result.
#include "analysis/model/labmodel.h"
#include <QString>
#include <map>

namespace zv::analysis {

// Label name -> caption.
using CalcTexts = std::map<QString, QString>;

// C steps (hydrogen false) or H steps (hydrogen true) from the absorber weights.
CalcTexts carbonHydrogenTexts(const AnalysisRecord& r, bool hydrogen);
// N steps from the N2 volume at 22.4 L/mol.
CalcTexts nitrogenTexts(const AnalysisRecord& r);
// S steps from the NaOH titration: two NaOH per H2SO4, one S per H2SO4.
CalcTexts sulfurTexts(const AnalysisRecord& r);
constexpr double kNaOHMolarity = 0.70;   // mol/l of the sulfur titration's NaOH
constexpr double kAgNO3Molarity = 0.4;   // mol/l of the halide titration's AgNO3
// ml of NaOH to the equivalence point of `molesAcid` H2SO4.
double sulfurEquivalenceVolume(double molesAcid);

// Cl steps (iodine false) or I steps (iodine true) from the AgNO3 titration.
CalcTexts halideTexts(const AnalysisRecord& r, bool iodine);
// Chloride beside iodide (samples 19 to 21): the extra subtraction line and the tall layout.
bool halideTallLayout(int sampleIndex, bool iodine);
// Tops (twips) of Label4..Label13, Line1 and the window's outer height in that layout.
struct HalideLayout { double label4, label5, label6, label7, label8, label9, label10, label11, line1, label12, label13, height; };
HalideLayout halideLayout(bool tall);

} // namespace zv::analysis
