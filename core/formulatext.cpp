#include "core/formulatext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zv {

FormulaLayout layoutFormula(const std::vector<FormulaRun>& runs, const FormulaStyle& s, QPointF origin) {
    FormulaLayout out;
    const QFontMetricsF line(s.line), lowered(s.lowered), raised(s.raised);
    double x = origin.x();
    const double y = origin.y();
    // The run's characters from x on the baseline; x goes on past them.
    auto place = [&](const QString& text, RunPlace where, double base, const QFont& font, const QFontMetricsF& fm) {
        if (!s.characterByCharacter) {
            out.runs.push_back({text, where, QPointF(x, base), font});
            x += fm.horizontalAdvance(text);
            return;
        }
        for (const QChar c : text) {
            out.runs.push_back({QString(c), where, QPointF(x, base), font});
            x += fm.horizontalAdvance(c);
        }
    };
    const bool stacking = s.stackGap >= 0;
    double lowStart = -1, lowTop = 0;  // the lowered run a charge may stand over
    for (const FormulaRun& r : runs) {
        switch (r.place) {
        case RunPlace::Line:
            place(r.text, r.place, y, s.line, line);
            lowStart = -1;
            break;
        case RunPlace::Lowered: {
            x += s.loweredLead;
            const double base = y + s.drop;
            const double start = x;
            place(r.text, r.place, base, s.lowered, lowered);
            if (stacking) {
                lowStart = start;
                lowTop = base + lowered.tightBoundingRect(r.text).top();
            }
            x += s.loweredTrail;
            break;
        }
        case RunPlace::Raised:
            if (stacking && lowStart >= 0) {
                double base = y - s.rise;
                base = std::min(base, lowTop - s.stackGap - raised.tightBoundingRect(r.text).bottom());
                const double after = x;
                x = lowStart;
                place(r.text, r.place, base, s.raised, raised);
                x = std::max(after, x);
            } else {
                place(r.text, r.place, y - s.rise, s.raised, raised);
            }
            lowStart = -1;
            break;
        }
    }
    out.end = x;
    return out;
}

double formulaWidth(const std::vector<FormulaRun>& runs, const FormulaStyle& style) {
    return layoutFormula(runs, style).end;
}

double drawFormula(QPainter& p, const std::vector<FormulaRun>& runs, const FormulaStyle& style, QPointF origin) {
    const FormulaLayout l = layoutFormula(runs, style, origin);
    for (const PlacedRun& r : l.runs) {
        p.setFont(r.font);
        p.drawText(r.at, r.text);
    }
    return l.end;
}

double addFormula(QPainterPath& path, const std::vector<FormulaRun>& runs, const FormulaStyle& style, QPointF origin) {
    const FormulaLayout l = layoutFormula(runs, style, origin);
    for (const PlacedRun& r : l.runs) path.addText(r.at, r.font, r.text);
    return l.end;
}

} // namespace zv
