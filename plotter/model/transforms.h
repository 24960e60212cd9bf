#pragma once
// Column transforms of the plotter. Each works on elements 1..n of one column and
// either changes them all or changes nothing and says why.
#include "plotter/model/plotdata.h"
#include <QString>

namespace quindo {

struct Outcome {
    enum Kind {
        Done,      // the column changed: write it back and redraw
        Refused,   // nothing changed, nothing to redraw
        Restored,  // a power failed part way: the column is as before, but it is written back and redrawn
    };
    Kind kind = Done;
    QString message, title;
    static Outcome done() { return {}; }
    static Outcome refused(const QString& m, const QString& t) { return {Refused, m, t}; }
};

// Reads an input-box answer as a number: true when the text begins with a number
// (blanks, sign and digits as the numeric value of a text reads them) whose value is
// finite. Empty texts, letters, a lone sign or point give false.
bool answerNumber(const QString& answer, double& value);

// Column number 1 is x, 2 is y (titles and prompts name the column).
QString axisName(int col);   // "x" or "y"

Outcome addConstant(Column& v, int col, int n, double c);
Outcome multiplyConstant(Column& v, int col, int n, double factor);
Outcome raisePower(Column& v, int col, int n, double p);
Outcome naturalLog(Column& v, int col, int n);
Outcome logBase10(Column& v, int col, int n);
Outcome naturalExponent(Column& v, int col, int n);
Outcome powerOfTen(Column& v, int col, int n);

// Selection sort ascending by `key`, moving `other` with it. Among equal largest keys
// the first is moved to the end, so equal keys do not keep their order.
void sortPairs(Column& key, Column& other, int n);
void switchColumns(Column& x, Column& y, int n);

// Midpoints and slopes of neighbouring points (the data must be sorted by x).
// Points 1..n-1 become the result; the caller drops point n.
Outcome derivative(Column& x, Column& y, int n);

// y := ln |(Aeq - y) / (Aeq - Ao)|.
Outcome pluvexfit(Column& y, int n, float Aeq, float Ao);

} // namespace quindo
