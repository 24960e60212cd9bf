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

// The exponent form with sign place whatever the magnitude (the form numText takes
// for very large or small values): " 8.45E-02", "-1.234567E+03", " 0".
QString sciText(float v);
QString sciText(double v);

// Whether a number text shows a digit other than 0 ("-.000", " 0" and " .0" do not).
bool showsDigit(const QString& text);

// A number text (of numText, plainText or sciText) cut to its first `head` characters, head
// at least 0, so that it never hides what the value is: an exponent text keeps its exponent
// (its first `head` characters, then its exponent from the "E": "-5.123E-04" with head 5
// gives "-5.12E-04"); a text no longer than head comes back whole, and so does an exponent
// text no longer than head + 4, as its exponent takes at least four characters ("E+07").
QString cutKeepingExponent(const QString& text, int head);

// The sign-place number text of v cut to `head` characters as above; when the cut of a
// non-zero value would show zeros only (" .000" for 0.0000512), the value's exponent
// form is cut instead (" 5.12E-05"). So no cut text loses an exponent or reads 0
// for a value that is not 0.
QString cutNumber(float v, int head);
QString cutNumber(double v, int head);

// Format patterns: "0.0", "####0.0000", "##.000", "0.00", "SCIENTIFIC", "fixed" (any case).
QString format(double v, const QString& pattern);

// Nearest whole number, halves to the even neighbour (22.5 -> 22, 31.5 -> 32).
double roundHalfEven(double v);
// The same as a 64-bit whole number, saturated at the ends of its range; NaN gives 0.
long long roundHalfEvenInt(double v);

// Numeric value of a text: the number it begins with; blanks anywhere skipped,
// "." as the decimal point, an exponent after "E" or "e" accepted (no other letter: "2d3"
// is 2); 0 when there is no number.
// A text up to 1.79769313486232E+308 in size (what the formatter writes for the largest
// doubles, rounded just past the range) gives the largest double; larger texts give
// +-inf, and callers that cannot use that check isfinite().
double leadingNumber(const QString& s);

// Strict parse of a whole text as a number (blanks around allowed). Returns false
// for anything that is not exactly one number, or not finite (saturating as leadingNumber does).
bool parseNumber(const QString& s, double& out);

} // namespace zv
