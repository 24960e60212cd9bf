#pragma once
// Number texts as every window shows them: one formatter for the whole program.
#include <QString>
#include <cstdint>

namespace zv {

// The sign-place number text: a blank before a value that is not negative,
// no zero before the point of a magnitude below 1 (" .5", "-.5"), trailing
// zeros dropped, at most 7 significant digits for a float and 15 for a double,
// exponent form ("6.483316E-05") below 1E-4 or from 10^7 (float) / 10^15 (double).
QString numText(float v);
QString numText(double v);
QString numText(int v);          // whole counts: " 8", "-3"
QString numText(long long v);

// The same digits without the leading blank and with a zero before the point ("0.5").
QString plainText(float v);
QString plainText(double v);
QString plainText(int v);
QString plainText(long long v);

// First n characters of a text, cut and not rounded.
QString cut(const QString& s, int n);

// Format patterns: "0.0", "####0.0000", "##.000", "0.00", "SCIENTIFIC", "fixed" (any case).
QString format(double v, const QString& pattern);

// Nearest whole number, halves to the even neighbour (22.5 -> 22, 31.5 -> 32).
double roundHalfEven(double v);
// The same as a 64-bit whole number, saturated at the ends of its range; NaN gives 0.
long long roundHalfEvenInt(double v);

// Numeric value of a text: the number it begins with; blanks anywhere skipped,
// "." as the decimal point, an exponent accepted; 0 when there is no number.
// Overflowing texts give +-inf; callers that cannot use that check isfinite().
double val(const QString& s);

// Strict parse of a whole text as a number (blanks around allowed). Returns false
// for anything that is not exactly one number, or not finite.
bool parseNumber(const QString& s, double& out);

} // namespace zv
