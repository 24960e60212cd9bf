// The graph: plot() and the controls that steer it.
#include "plotter/model/axes.h"
#include "plotter/model/fit.h"
#include "plotter/model/placement.h"
#include "platform/axisnumbers.h"
#include "platform/captions.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "plotter/plotform.h"
#include "plotter/xyin.h"
#include <QAction>
#include <QFontMetricsF>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <cmath>

namespace quindo {

namespace {
// The fitted line's blue: 6.3:1 on the white graph, apart from the black of the data,
// the frame and the grid for any eye (it is drawn twice as wide as well).
const QColor kFitLineColour(0, 90, 200);

// Pixels between the y-axis title and the numbers beside the axis.
constexpr double kTitleGap = 4;

// A text of one line printed with its line's top left corner at the graph point (x, y)
// where the drawing places it, moved in from a side of the window it would run past, and
// narrowed (then made smaller) where it is wider than the window's room.
void printWhole(plotform* g, double x, double y, const QString& text) {
    zv::PictureBox* p = g->pic;
    const QRectF room = g->textRoom();
    const QFont face = p->drawFont();
    p->setDrawFont(plotform::fittedWhole(face, text, room.width()));
    const QFontMetricsF fm(p->drawFont());
    const QPointF at = p->toPixel(x, y);
    const double width = fm.horizontalAdvance(text) + 1;
    const double left = std::max(room.left(), std::min(at.x(), room.right() - width));
    const QPointF user = p->toUser(QPointF(left, at.y()));
    p->printAt(user.x(), user.y(), text);
    p->setDrawFont(face);
}

// A marker that is a letter ("x", "*"), drawn as it would be printed at the graph point
// (x, y) but as a mark of the drawing, not a text on it: lines may run through it.
// Returns where the mark stands, in the drawing's pixels.
QRectF markAsLetter(zv::PictureBox* p, double x, double y, const QString& letter) {
    const QFontMetricsF fm(p->drawFont());
    QImage glyph(int(std::ceil(fm.horizontalAdvance(letter))) + 2, int(std::ceil(fm.height())) + 1,
                 QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        QPainter painter(&glyph);
        painter.setFont(p->drawFont());
        painter.setPen(p->penColor);
        painter.drawText(QPointF(0, fm.ascent()), letter);
    }
    p->copyPicture(glyph, x, y);
    return QRectF(p->toPixel(x, y), glyph.size());
}

// The y-axis title, read upward beside the axis: its face (the drawing's, narrowed where
// the title is longer than the window's room is high), its length and height and the top of
// its turned line, centred on the plot area, in pixels. Nothing for an empty title.
struct YTitle {
    QString text;
    QFont font;
    double length = 0, height = 0, top = 0;
};
YTitle layYTitle(plotform* g, const QString& text) {
    if (text.isEmpty()) return {};
    zv::PictureBox* p = g->pic;
    const QRectF room = g->textRoom();
    YTitle t{text, plotform::fittedWhole(p->drawFont(), text, room.height())};
    const QFontMetricsF fm(t.font);
    t.length = fm.horizontalAdvance(text) + 1;
    t.height = fm.height();
    t.top = std::clamp(p->toPixel(0, 2900).y() - t.length / 2, room.top(), std::max(room.top(), room.bottom() - t.length));
    return t;
}

// The numbers beside the y axis: each its text and the top the drawing gives it, in graph
// units (its value's height + 70).
struct YNumber {
    QString text;
    double top;
};
// Where they are printed and in what face; `left`, the pixel where the widest begins.
struct YNumbers {
    QFont font;
    std::vector<QPointF> at;
    double left = 0;
};

// The numbers stand at 840 - 70 x their length in characters, ending near the axis, as
// long as each of them then stands whole, clear of the frame and of the window's left side,
// and of the title where it stands level with it. Otherwise (numbers of many digits) every
// one is right-aligned to 840, and the face narrowed, then made smaller, until each fits
// that room; each stays level with its value.
YNumbers layYNumbers(plotform* g, const std::vector<YNumber>& numbers, const YTitle& title) {
    zv::PictureBox* p = g->pic;
    const QFont face = p->drawFont();
    const QFontMetricsF fm(face);
    const double axis = p->toPixel(840, 0).x();
    const double frame = p->toPixel(900 - 12, 0).x();  // the frame's outer line
    // The left end of a number's room: past the title where the two would stand level.
    const auto side = [&](const YNumber& n) {
        const double top = p->toPixel(0, n.top).y();
        const bool level = !title.text.isEmpty() && top < title.top + title.length && top + fm.height() > title.top;
        return g->textRoom().left() + (level ? title.height + kTitleGap : 0);
    };
    YNumbers out{face, {}, axis};
    bool asDesigned = true;
    for (const YNumber& n : numbers) {
        const double left = p->toPixel(840 - 70.0 * n.text.size(), 0).x();
        asDesigned = asDesigned && left >= side(n) && left + fm.horizontalAdvance(n.text) < frame;
    }
    if (asDesigned) {
        for (const YNumber& n : numbers) {
            out.at.emplace_back(840 - 70.0 * n.text.size(), n.top);
            out.left = std::min(out.left, p->toPixel(out.at.back().x(), 0).x());
        }
        return out;
    }
    for (const YNumber& n : numbers) out.font = plotform::fittedWhole(out.font, n.text, axis - side(n));
    const QFontMetricsF small(out.font);
    const double lower = (fm.height() - small.height()) / 2;
    for (const YNumber& n : numbers) {
        const double left = axis - small.horizontalAdvance(n.text);
        out.at.push_back(p->toUser(QPointF(left, p->toPixel(0, n.top).y() + lower)));
        out.left = std::min(out.left, left);
    }
    return out;
}

// The face of the numbers under the x axis (`labels` of the `ticks`, X their graph units):
// the drawing's own where the widest fits the ticks' spacing in pixels with a blank's width
// to spare; else a narrower cut of it, down to the narrowest the program draws captions in,
// in which it fits (eleven numbers such as 100.3 on one axis).
template <typename ToGraph>
QFont xNumbersFont(plotform* g, const std::vector<double>& ticks, const std::vector<QString>& labels, ToGraph X) {
    zv::PictureBox* p = g->pic;
    const QFont face = p->drawFont();
    if (ticks.size() < 2) return face;
    const QFontMetricsF fm(face);
    const double spacing = p->toPixel(X(ticks[1]), 0).x() - p->toPixel(X(ticks[0]), 0).x();
    const double gap = fm.horizontalAdvance(QLatin1Char(' '));
    QString widest;
    for (const QString& s : labels)
        if (fm.horizontalAdvance(s) > fm.horizontalAdvance(widest)) widest = s;
    if (fm.horizontalAdvance(widest) + gap <= spacing) return face;
    return zv::fittingFont(face, widest, std::max(1.0, spacing - gap));
}

// The title left of the numbers (whose widest begins at pixel `numbersLeft`), kEdgeMargin
// pixels or more from the window's left side.
void printYTitle(plotform* g, const YTitle& title, double numbersLeft) {
    if (title.text.isEmpty()) return;
    zv::PictureBox* p = g->pic;
    const QFont face = p->drawFont();
    p->setDrawFont(title.font);
    const double left = std::max(g->textRoom().left(), numbersLeft - kTitleGap - title.height);
    const QPointF at = p->toUser(QPointF(left, title.top));
    p->printUpward(at.x(), at.y(), title.text);
    p->setDrawFont(face);
}
} // namespace

// The data's extremes are already in their labels: gridToArrays() put them there.
void xyin::autoAxes() {
    const AutoAxes a = quindo::autoAxes(data.xData, data.yData, data.pointCount);
    for (int i = 0; i < 6; ++i) txtplotinfo[i]->setText(a.box[i]);
}

void xyin::drawMarker(double X, double Y, const QString& shape) {
    plotform* g = plotform::existing();
    if (!g) return;
    zv::PictureBox* p = g->pic;
    // The pixels round a box of the graph, its pen included.
    const auto area = [p](double x1, double y1, double x2, double y2) {
        return QRectF(p->toPixel(x1, y1), p->toPixel(x2, y2)).normalized().adjusted(-1, -1, 1, 1);
    };
    // Circles and boxes about 8 pixels across: smaller ones read as specks (or, beside the
    // least-squares result, as a stray degree sign).
    if (shape == QLatin1String("circle")) {
        p->circle(X, Y, 45, p->penColor);
        // The radius is in x units, across and up alike.
        const double r = 45 * std::fabs(p->toPixel(1, 0).x() - p->toPixel(0, 0).x());
        g->ink.boxes.push_back(QRectF(p->toPixel(X, Y) - QPointF(r, r), QSizeF(2 * r, 2 * r)).adjusted(-1, -1, 1, 1));
    } else if (shape == QLatin1String("x")) {
        g->ink.boxes.push_back(markAsLetter(p, X - 30, Y + 130, QStringLiteral("x")));
    } else if (shape == QLatin1String("asterix")) {
        g->ink.boxes.push_back(markAsLetter(p, X - 23, Y + 70, QStringLiteral("*")));
    } else if (shape == QLatin1String("box")) {
        if (p->fillSolid) p->box(X - 45, Y - 58, X + 45, Y + 58, p->fillColor, true);
        p->box(X - 45, Y - 58, X + 45, Y + 58, p->penColor, false);
        g->ink.boxes.push_back(area(X - 45, Y - 58, X + 45, Y + 58));
    } else if (shape == QLatin1String("points")) {
        p->point(X, Y, p->penColor);
        g->ink.boxes.push_back(area(X, Y, X, Y));
    }
}

// The result of the fit on the line under the x-axis title, whole: kEdgeMargin pixels or
// more from the window's bottom and right side (narrowed where long numbers would run past
// it), with the marker that stands for the data before it, drawn as they are, filled.
void xyin::printFitResult(const QString& text) {
    plotform* g = plotform::existing();
    if (!g) return;
    zv::PictureBox* p = g->pic;
    g->setDrawSize(8.25);
    const QRectF room = g->textRoom();
    const QFont face = p->drawFont();
    const double left = p->toPixel(800, 0).x();
    p->setDrawFont(zv::fittingFont(face, text, room.right() - 1 - left));
    const QFontMetricsF fm(p->drawFont());
    const double top = std::floor(room.bottom() - std::ceil(fm.height()));
    const QPointF at = p->toUser(QPointF(left, top));
    p->fillSolid = true;
    p->fillColor = p->penColor;
    // Level with the middle of the text's capitals.
    drawMarker(720, p->toUser(QPointF(left, top + fm.ascent() - fm.capHeight() / 2)).y(), markerShape);
    p->fillSolid = false;
    p->printAt(at.x(), at.y(), text);
    p->setDrawFont(face);
}

bool xyin::limitFailure(const QString& message, int focusBox) {
    zv::showMessage(message, zv::MessageButtons::Ok, zv::MessageIcon::None, kQuindoTitle);
    // Nothing is drawn: no coordinates are read off it.
    if (plotform* g = plotform::existing()) g->clearReadout();
    m_drawn.clear();
    chkplot->setValue(0);
    txtplotinfo[focusBox]->setFocus();
    return false;
}

void xyin::placeGraphWindow(plotform* g) {
    QScreen* screen = this->screen();
    if (!screen) return;
    // The graph's outer size: its own, with the frame the window manager gave the data window.
    const QSize frame = frameGeometry().size() - size();
    std::vector<QRect> keepClear;
    for (const QWidget* w : std::initializer_list<const QWidget*>{menuBar(), Grid1, Gscroll})
        keepClear.push_back(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    const QPoint at = graphWindowPlace(screen->availableGeometry(), frameGeometry(), keepClear, g->size() + frame);
    g->move(at);
}

void xyin::plot() {
    if (chkplot->value() == 0) return;
    // A message box shown by a drawing must not start another one.
    if (m_plotting) return;
    QScopedValueRollback<bool> guard(m_plotting, true);

    const bool fresh = !plotform::existing();
    plotform* g = plotform::load();
    if (!g) return;
    if (fresh) placeGraphWindow(g);
    zv::PictureBox* pic = g->pic;
    g->clearDrawing();
    gridToArrays();
    const int n = data.pointCount;
    const Column& x = data.xData;
    const Column& y = data.yData;
    if (chkauto->value()) autoAxes();

    const double xMin = zv::leadingNumber(txtplotinfo[0]->text()), xMax = zv::leadingNumber(txtplotinfo[1]->text());
    const double yMin = zv::leadingNumber(txtplotinfo[2]->text()), yMax = zv::leadingNumber(txtplotinfo[3]->text());
    const QString xAxisLabel = txtplotlabels[0]->text(), yAxisLabel = txtplotlabels[1]->text();
    QString plotTitle = txtplotlabels[2]->text();
    if (plotTitle.isEmpty()) plotTitle = QStringLiteral(" ");

    // What this drawing shows: the coordinates read off an earlier one no longer belong to
    // it when its points or its ranges differ (New, an Open, a transform, a typed change).
    std::vector<double> shown = {xMin, xMax, yMin, yMax, double(n)};
    for (int k = 1; k <= n; ++k) {
        shown.push_back(x[k]);
        shown.push_back(y[k]);
    }
    if (shown != m_drawn) g->clearReadout();
    m_drawn = std::move(shown);

    for (int i = 0; i < 4; ++i)
        if (txtplotinfo[i]->text().isEmpty()) return (void)limitFailure(QStringLiteral("You must enter plot limits!"), 0);
    if (!std::isfinite(xMin) || !std::isfinite(xMax) || !std::isfinite(yMin) || !std::isfinite(yMax))
        return (void)limitFailure(QStringLiteral("You must enter plot limits!"), 0);
    const double xScale = 4000 / (xMax - xMin);
    const double yScale = 4000 / (yMax - yMin);
    if (!(xMin < xMax) || !std::isfinite(xScale) || !(xScale > 0))
        return (void)limitFailure(QStringLiteral("x-max has to be greater than x-min"), 0);
    if (!(yMin < yMax) || !std::isfinite(yScale) || !(yScale > 0))
        return (void)limitFailure(QStringLiteral("y-max has to be greater than y-min"), 2);

    double xTick = zv::leadingNumber(txtplotinfo[4]->text());
    double yTick = zv::leadingNumber(txtplotinfo[5]->text());
    if (!std::isfinite(xTick)) xTick = 0;
    if (!std::isfinite(yTick)) yTick = 0;
    const Ticks xt = tickValues(xMin, xMax, xTick);
    const Ticks yt = tickValues(yMin, yMax, yTick);
    if (xt.tooMany)
        return (void)limitFailure(QStringLiteral("The x-tick space %1 would need more than %2 ticks on the x-axis. "
                                                 "Please enter a larger x-tick space.")
                                      .arg(txtplotinfo[4]->text())
                                      .arg(kMaxTicks),
                                  4);
    if (yt.tooMany)
        return (void)limitFailure(QStringLiteral("The y-tick space %1 would need more than %2 ticks on the y-axis. "
                                                 "Please enter a larger y-tick space.")
                                      .arg(txtplotinfo[5]->text())
                                      .arg(kMaxTicks),
                                  5);

    // The labels are made before anything is drawn, so that an automatic y precision is
    // settled before the y-axis label is placed beside the tick labels.
    const std::vector<QString> xLabels =
        xt.values.empty() ? std::vector<QString>()
                          : axisLabels(xMin, xMax, xTick, xt.values, xLabelPrecision, !xPrecisionChosen);
    const std::vector<QString> yLabels =
        yt.values.empty() ? std::vector<QString>()
                          : axisLabels(yMin, yMax, yTick, yt.values, yLabelPrecision, !yPrecisionChosen);

    g->show();
    pic->setScale(0, 5500, 5300, 0);
    // Labels stand inside the frame, a pixel or two clear of its lines and of the ticks
    // (50 graph units in from it).
    g->labelRoom = QRectF(pic->toPixel(950, 4850), pic->toPixel(4850, 950)).normalized().adjusted(2, 2, -2, -2);
    xfholder->setCaption(zv::plainText(xScale));
    yfholder->setCaption(zv::plainText(yScale));
    g->setWindowTitle(plotTitle);
    auto X = [&](double v) { return 900 + (v - xMin) * xScale; };
    auto Y = [&](double v) { return 900 + (v - yMin) * yScale; };
    auto inside = [&](int k) { return xMin <= x[k] && x[k] <= xMax && yMin <= y[k] && y[k] <= yMax; };

    // Frame: five outlines three units apart.
    pic->fillSolid = false;
    for (int i = 0; i <= 12; i += 3) pic->box(900 - i, 900 - i, 4900 + i, 4900 + i, pic->penColor, false);
    g->setDrawSize(10);
    pic->fillSolid = true;
    pic->fillColor = pic->penColor;
    for (int k = 1; k <= n; ++k)
        if (inside(k)) drawMarker(X(x[k]), Y(y[k]), markerShape);
    pic->fillSolid = false;
    if (lpoints->isChecked())
        for (int k = 1; k <= n - 1; ++k)
            if (inside(k) && inside(k + 1)) {
                pic->line(X(x[k]), Y(y[k]), X(x[k + 1]), Y(y[k + 1]));
                g->ink.curves.push_back({QLineF(pic->toPixel(X(x[k]), Y(y[k])), pic->toPixel(X(x[k + 1]), Y(y[k + 1]))), 1});
            }

    // The numbers beside the y axis are laid out first: the axis title stands left of them.
    std::vector<YNumber> yNumbers;
    if (yTick == 0) {
        yNumbers = {{txtplotinfo[2]->text(), 1000}, {txtplotinfo[3]->text(), 5000}};
    } else {
        for (size_t k = 0; k < yt.values.size(); ++k) yNumbers.push_back({yLabels[k], Y(yt.values[k]) + 70});
    }
    const YTitle yTitle = layYTitle(g, yAxisLabel);
    g->setDrawSize(8.25);
    const YNumbers yLaid = layYNumbers(g, yNumbers, yTitle);
    g->setDrawSize(10);

    // The x-axis label and the title stand centred on the plot area (x = 2900), measured
    // in the face they are drawn in, kept whole inside the window.
    const auto centred = [&](const QString& text) {
        const double unitsPerPixel = std::fabs(pic->spanX()) / std::max(1, pic->innerWidth());
        const double width = QFontMetricsF(pic->drawFont()).horizontalAdvance(text) * unitsPerPixel;
        return 2900 - width / 2;
    };
    printWhole(g, centred(xAxisLabel), 600, xAxisLabel);
    printYTitle(g, yTitle, yLaid.left);
    g->setDrawSize(16);
    {
        // The title's ink kEdgeMargin pixels or more below the window's top.
        const QFontMetricsF fm(plotform::fittedWhole(pic->drawFont(), plotTitle, g->textRoom().width()));
        const double inkBelowTop = fm.ascent() + fm.tightBoundingRect(plotTitle).top();
        const double top = std::max(pic->toPixel(0, 5450).y(), g->textRoom().top() - std::max(0.0, inkBelowTop));
        printWhole(g, centred(plotTitle), pic->toUser(QPointF(0, top)).y(), plotTitle);
    }
    g->setDrawSize(8.25);

    lastXTick = xTick;
    lastYTick = yTick;
    if (xTick == 0) {
        printWhole(g, 900, 800, txtplotinfo[0]->text());
        printWhole(g, 4700, 800, txtplotinfo[1]->text());
    } else if (!xt.values.empty()) {
        const auto& labels = xLabels;
        const double outer = std::max(1.0, g->outerWidthTwips());
        const QFont face = pic->drawFont();
        const QFont narrow = xNumbersFont(g, xt.values, labels, X);
        const QFontMetricsF faceMetrics(face), narrowMetrics(narrow);
        pic->setDrawFont(narrow);
        for (size_t k = 0; k < xt.values.size(); ++k) {
            const double XX = X(xt.values[k]);
            pic->line(XX, 900, XX, 950);
            pic->line(XX, 4900, XX, 4850);
            if (mnugrid->isChecked()) pic->line(XX, 900, XX, 4900);
            const QString& lab = labels[k];
            const QString measured = zv::leadingNumber(lab) < 0 ? lab + QStringLiteral("-") : lab;
            // The width as drawn: the narrower cut's where the numbers take one.
            const double W = g->labelWidth(measured) * narrowMetrics.horizontalAdvance(measured) /
                             std::max(1.0, faceMetrics.horizontalAdvance(measured));
            const double h = (W / 2) / outer * 5300 * 1.3;
            printWhole(g, XX - h, 800, lab);
        }
        pic->setDrawFont(face);
    }
    if (yTick > 0)
        for (double v : yt.values) {
            const double YY = Y(v);
            pic->line(900, YY, 950, YY);
            pic->line(4900, YY, 4850, YY);
            if (mnugrid->isChecked()) pic->line(900, YY, 4900, YY);
        }
    const QFont face = pic->drawFont();
    pic->setDrawFont(yLaid.font);
    for (size_t k = 0; k < yNumbers.size(); ++k) pic->printAt(yLaid.at[k].x(), yLaid.at[k].y(), yNumbers[k].text);
    pic->setDrawFont(face);

    if (lsq->isChecked() && n > 0) {
        const FitOutcome outcome = leastSquares(data, xMin, xMax);
        if (!outcome.fit) {
            // No line: too few points, too few of them in the x range, one x for all of those,
            // or a line whose numbers single precision cannot hold. Each is told what it is.
            QString why;
            switch (outcome.fault) {
            case FitFault::TooFewPoints: why = QStringLiteral("Need at least 2 points for least square option !"); break;
            case FitFault::FewInRange:
                // Axes of the student's own that leave points out: the range, as typed, is what to widen.
                why = QStringLiteral("The x range from %1 to %2 holds fewer than 2 points: need at least 2 for least "
                                     "square option !")
                          .arg(txtplotinfo[0]->text(), txtplotinfo[1]->text());
                break;
            case FitFault::TooLarge:
                why = QStringLiteral("The slope or the intercept of the least squares line is too large to show "
                                     "(beyond 3.402823E+38).");
                break;
            default: why = QStringLiteral("Need at least 2 points with different x for least square option !"); break;
            }
            zv::showMessage(why, zv::MessageButtons::Ok, zv::MessageIcon::None, kQuindoTitle);
            return;
        }
        const Fit& fit = *outcome.fit;
        fitSlope = fit.slope;
        fitIntercept = fit.intercept;
        fitCorrelation = fit.correlation;
        printFitResult(fit.text);
        // The fitted line in a colour and width of its own, so that it never reads as a
        // grid line or as a line that connects the points.
        if (auto seg = clipFitLine(fitSlope, fitIntercept, xMin, xMax, yMin, yMax)) {
            const int width = pic->penWidth;
            pic->penWidth = 2;
            pic->line(X(seg->x1), Y(seg->y1), X(seg->x2), Y(seg->y2), kFitLineColour);
            pic->penWidth = width;
            g->ink.curves.push_back(
                {QLineF(pic->toPixel(X(seg->x1), Y(seg->y1)), pic->toPixel(X(seg->x2), Y(seg->y2))), 2});
        }
    }
    plotShown = true;
    g->show();
}

// ---------------------------------------------------------------- plot options

void xyin::uncheckShapes() {
    for (QAction* a : {asterix, box, circles, pointer, xletter}) a->setChecked(false);
}

void xyin::shape_Click(QAction* item, const QString& shape) {
    uncheckShapes();
    markerShape = shape;
    item->setChecked(true);
    plot();
}

// The menu items toggle their own check mark when chosen.
void xyin::mnugrid_Click() { plot(); }
void xyin::lpoints_Click() { plot(); }
void xyin::lsq_Click() { plot(); }

void xyin::labpre_Click() {
    struct Axis { double tick; int* precision; bool* chosen; QString prompt, title, refusal; };
    const Axis axes[2] = {
        {lastXTick, &xLabelPrecision, &xPrecisionChosen, QStringLiteral("Number of x-digits"),
         QStringLiteral("Set x-tick precision"), QStringLiteral("can't set x-tick precision")},
        {lastYTick, &yLabelPrecision, &yPrecisionChosen, QStringLiteral("Number of y-digits"),
         QStringLiteral("Set y-tick precision"), QStringLiteral("can't set y-tick precision")},
    };
    for (const Axis& a : axes) {
        if (a.tick != 0 || chkplot->value() == 0) {
            QString answer;
            zv::askText(a.prompt, a.title, QStringLiteral("1"), answer);
            if (answer.isEmpty()) continue;
            double v = 0;
            const bool number = answerNumber(answer, v);
            const double whole = std::round(v);
            // A label keeps 1 to 20 characters of its number; -1 gives the automatic choice.
            if (!number || whole != v || !(whole == -1 || (whole >= 1 && whole <= 20))) {
                zv::showMessage(QStringLiteral("Please enter a whole number of digits from 1 to 20 (or -1 for automatic)."),
                           zv::MessageButtons::Ok, zv::MessageIcon::Warning, a.title);
                continue;
            }
            *a.precision = static_cast<int>(whole);
            *a.chosen = whole != -1;
        } else {
            zv::showMessage(a.refusal, zv::MessageButtons::Ok, zv::MessageIcon::None, a.title);
        }
    }
    plot();
}

void xyin::chkplot_Click() {
    if (chkplot->value()) plot();
    else if (plotform* g = plotform::existing()) g->hide();
}

void xyin::chkauto_Click() {
    if (chkauto->value()) {
        picaxisinfo->hide();
    } else {
        gridToArrays();   // which shows the data's extremes beside the boxes
        picaxisinfo->show();
        txtplotinfo[0]->setFocus();
    }
}

void xyin::txtplotinfo_GotFocus(int) { keys.reset(); }

void xyin::txtplotinfo_KeyPress(int, int& KeyAscii) { KeyAscii = filterKey(KeyAscii); }

void xyin::txtplotinfo_KeyDown(int Index, int KeyCode, int) {
    if (KeyCode != 9 && KeyCode != 13) return;
    if (Index >= 5) {
        Text1->show();
        Text1->setFocus();
    } else {
        txtplotinfo[Index + 1]->setFocus();
    }
}

void xyin::txtplotlabels_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    if (Index < 2) txtplotlabels[Index + 1]->setFocus();
}

void xyin::Form_Deactivate() {
    setCellText(currentRow(), currentCol(), Text1->text());
    if (chkplot->value()) plot();
}

} // namespace quindo
