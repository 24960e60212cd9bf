#include "bonding/forces/plotme.h"
#include "platform/messages.h"
#include "platform/plotmarks.h"
#include "core/numtext.h"
#include "core/palette.h"
#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace zv::bonding {

using namespace kit;
namespace bl = bondlength;

plotme::plotme() {
    setWindowTitle(QStringLiteral("Bond Length/Energy"));
    // Three pixels higher than designed: the legend under the buttons keeps the room every
    // text keeps from the window's edges.
    setClientSizeTwips(9510, 6510 + 45);
    QWidget* c = client();
    const QFont f = face();
    const QFont atom = face(QStringLiteral("MS Sans Serif"), 18, true);

    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Enter R:"), 360, 120, 1335, 255, f);
    Rinput = textBox(c, QStringLiteral("Rinput"), QString(), 360, 360, 1332, 420, f);
    Calculate = button(c, QStringLiteral("Calculate"), QStringLiteral("Compute E"), 2160, 360, 1215, 375, f);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("Here's Your E:"), 360, 960, 1335, 255, f);
    Eoutput = label(c, QStringLiteral("Eoutput"), QString(), 360, 1200, 1332, 372, f);
    ClearData = button(c, QStringLiteral("ClearData"), QStringLiteral("Clear Data"), 2160, 1200, 1215, 375, f);
    hydrogen = label(c, QStringLiteral("hydrogen"), QStringLiteral("H"), 360, 1680, 372, 492, atom, Qt::AlignCenter);
    Halogen = label(c, QStringLiteral("Halogen"), QStringLiteral("F"), 1440, 1680, 492, 492, atom, Qt::AlignCenter);
    Line1 = line(c, QStringLiteral("Line1"), 732, 1926, 1440, 1926, 2);
    // The energy axis's title stands at the top of that axis, inside the plot (the plot
    // is placed below), where the axis leaves a free band; pointer clicks pass through.
    // It stands below the rows where the triangles of points above the range are drawn.
    Ylegend = label(c, QStringLiteral("Ylegend"), QStringLiteral(" Energy in kJ/mol"), 3960 + 4932 / 6.0,
                    15 + (2 * kMarkReach + 3) * 15, 972, 240, f);
    Ylegend->setAutoSize(true);
    Ylegend->setAttribute(Qt::WA_TransparentForMouseEvents);
    Overlay = check(c, QStringLiteral("Overlay"), QStringLiteral("Overlay Plots"), 2520, 2760, 1212, 372, f);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("Data Summary:"), 240, 2880, 1812, 372, f);
    DataGrid = new TextGrid(bl::gridRows, 2, c);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    place(DataGrid, c, 240, 3240, 2052, 2772);
    Label5 = label(c, QStringLiteral("Label5"), QStringLiteral("X Position"), 2520, 3360, 972, 252, f);
    Xdata = label(c, QStringLiteral("Xdata"), QString(), 2400, 3600, 1452, 372, f);
    Label6 = label(c, QStringLiteral("Label6"), QStringLiteral("Y Position"), 2520, 4080, 1092, 252, f);
    Ydata = label(c, QStringLiteral("Ydata"), QString(), 2400, 4320, 1452, 372, f);
    plot = plotArea(c, QStringLiteral("plot"), 3960, 0, 4932, 4932);
    Ylegend->raise();
    Xlegend = label(c, QStringLiteral("Xlegend"), QStringLiteral("Bond Length in \u00c5"), 4560, 4920, 3972, 252, f);
    Zoomin = button(c, QStringLiteral("Zoomin"), QStringLiteral("Zoom In (Y)"), 2880, 5280, 1335, 375, f);
    Zoomout = button(c, QStringLiteral("Zoomout"), QStringLiteral("Zoom Out (Y)"), 2880, 5880, 1335, 375, f);
    MoveUp = button(c, QStringLiteral("MoveUp"), QStringLiteral("Move Up"), 4440, 5280, 1215, 375, f);
    MoveDown = button(c, QStringLiteral("MoveDown"), QStringLiteral("Move Down"), 4440, 5880, 1215, 375, f);
    plotit = button(c, QStringLiteral("plotit"), QStringLiteral("Plot Data"), 5880, 5280, 1335, 375, f);
    clearplot = button(c, QStringLiteral("clearplot"), QStringLiteral("Clear Plot"), 5880, 5880, 1335, 375, f);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("Y range:"), 7440, 5280, 1332, 252, f);
    Noutput = label(c, QStringLiteral("Noutput"), QString(), 7440, 5640, 1332, 372, f);
    for (int m = 0; m < bl::moleculeCount; ++m) {
        const double left = 4440 + 900 * m;
        legendMark[size_t(m)] = markSample(c, QStringLiteral("legendMark%1").arg(m), pointShape(m),
                                           bl::moleculeColour(m), left, 6240, 165, 240);
        legendName[size_t(m)] = label(c, QStringLiteral("legendName%1").arg(m),
                                      QString::fromLatin1(bl::molecule(m).formula), left + 210, 6240, 600, 240, f);
        setTextColor(legendName[size_t(m)], bl::moleculeColour(m));
    }

    tools = addTools(QStringLiteral("ZVinst\\blength.txt"), QStringLiteral("Bond Length"));
    tools.periodictable->setObjectName(QStringLiteral("per"));
    tools.molecularweight->setObjectName(QStringLiteral("molwt"));
    tools.mnuExit->setObjectName(QStringLiteral("exit"));
    QMenu* molecule = menuBar()->addMenu(QStringLiteral("Molecule"));
    molecule->setObjectName(QStringLiteral("molecule"));
    HF = molecule->addAction(QStringLiteral("Hydrogen Fluoride"), this, [this] { HF_Click(); });
    HF->setObjectName(QStringLiteral("HF"));
    HCl = molecule->addAction(QStringLiteral("Hydrogen Chloride"), this, [this] { HCl_Click(); });
    HCl->setObjectName(QStringLiteral("HCl"));
    HBr = molecule->addAction(QStringLiteral("Hydrogen Bromide"), this, [this] { HBr_Click(); });
    HBr->setObjectName(QStringLiteral("HBr"));

    plot->setDrawFont(face(QStringLiteral("Small Fonts"), 6.75));
    connect(Calculate, &QPushButton::clicked, this, &plotme::Calculate_Click);
    connect(ClearData, &QPushButton::clicked, this, &plotme::ClearData_Click);
    connect(clearplot, &QPushButton::clicked, this, &plotme::clearplot_Click);
    connect(plotit, &QPushButton::clicked, this, &plotme::plotit_Click);
    connect(Overlay, &CheckBox::click, this, [this](int) { Overlay_Click(); });
    connect(Zoomin, &QPushButton::clicked, this, &plotme::Zoomin_Click);
    connect(Zoomout, &QPushButton::clicked, this, &plotme::Zoomout_Click);
    connect(MoveUp, &QPushButton::clicked, this, &plotme::MoveUp_Click);
    connect(MoveDown, &QPushButton::clicked, this, &plotme::MoveDown_Click);
    connect(plot, &PictureBox::mouseDown, this, &plotme::plot_MouseDown);
    connect(plot, &PictureBox::mouseMove, this, &plotme::plot_MouseMove);
    Halogen->installEventFilter(this);
}

void plotme::Form_Load() {
    // The tables first: a damaged one leaves no window.
    for (int m = 0; m < bl::moleculeCount; ++m) bondTable[size_t(m)] = bl::readTable(QString::fromLatin1(bl::molecule(m).file));
    centerOnScreen();
    for (auto& p : userPoints) p.clear();
    yRange = {};
    savedYRange = {bl::YRange{}, bl::YRange{}, bl::YRange{}, bl::YRange{0, 0}};
    Line1->setEnds(hydrogenRight(), 1926, leftTwipsOf(Halogen), 1926);
    ResetPlot();
    DataGrid->setColumnWidthTwips(1, 1200);
    chooseMolecule(0);
}

double plotme::hydrogenRight() const { return leftTwipsOf(hydrogen) + double(hydrogen->width()) * horizontalTwipsPerPixel(); }

double plotme::Get_Data(double R) const {
    if (currentMolecule < 0 || currentMolecule >= bl::moleculeCount) return 0;
    return bl::energyAt(bondTable[size_t(currentMolecule)], bl::molecule(currentMolecule).energyOffset, R);
}

void plotme::sortPoints() {
    auto& pts = userPoints[size_t(currentMolecule)];
    bl::sortPoints(pts);
    Cells& cells = m_cells[size_t(currentMolecule)];
    const auto same = [](const bl::Point& a, const bl::Point& b) { return a.length == b.length && a.energy == b.energy; };
    if (!std::equal(pts.begin(), pts.end(), cells.points.begin(), cells.points.end(), same)) {
        cells.points = pts;
        cells.length.resize(pts.size());
        cells.energy.resize(pts.size());
        for (size_t i = 0; i < pts.size(); ++i) {
            cells.length[i] = bl::lengthCell(pts[i].length);
            cells.energy[i] = bl::energyCell(pts[i].energy);
        }
    }
    DataGrid->beginBatch();
    for (size_t i = 0; i < pts.size(); ++i) {
        DataGrid->setText(int(i), 0, cells.length[i]);
        DataGrid->setText(int(i), 1, cells.energy[i]);
    }
    DataGrid->endBatch();
}

void plotme::Clear_List(int n) {
    DataGrid->beginBatch();
    for (int i = 0; i <= n && i < bl::gridRows; ++i) {
        DataGrid->setText(i, 0, QString());
        DataGrid->setText(i, 1, QString());
    }
    DataGrid->endBatch();
}

void plotme::ResetPlot() { drawAxes(); }

void plotme::drawAxes() {
    for (int attempt = 0;; ++attempt) {
        const bl::Axes a = bl::axes(yRange);
        if (a.ok) {
            setEnergyScale();
            plot->clear();
            for (const bl::AxisLine& l : a.lines) plot->line(l.x1, l.y1, l.x2, l.y2);
            for (const bl::AxisText& t : a.texts) printAxisText(t);
            return;
        }
        if (attempt == 2) {
            yRange = {};
            continue;
        }
        showMessage(QStringLiteral("You've zoomed in too far- zooming back out."));
        yRange = bl::zoomedOut(bl::zoomedOut(yRange));
    }
}

// A point beyond the energy range shows as the kit's edge triangle, its tip a pixel inside
// the drawing's top or bottom. The drawing keeps the room an edge triangle takes
// (kEdgeHintRoom) above and below the range, so that the triangles stand clear of the energy
// axis's title over the axis and of the bond-length numbers hanging a thirtieth of the range
// above its bottom, and below whatever part of a number's line the thirtieth cannot hold. The
// kit scales the plot with that room (more than its own, which holds a mark but neither the
// triangle with its clear rows nor the numbers' line). Across, the axis keeps its own range,
// -1 to 5, its ends the drawing's edges, with its numbers and lines drawn on the drawing itself.
void plotme::setEnergyScale() {
    const int height = plot->innerHeight();
    const int lineHeight = QFontMetrics(plot->drawFont()).height();
    const double span = double(yRange.max) - yRange.min;
    double below = kEdgeHintRoom;
    for (int attempt = 0; attempt < 4; ++attempt) {
        m_perPixel = scaleWithRoom(plot, plotXMin, yRange.max, plotXMax, yRange.min, PlotRoom{0, kEdgeHintRoom, 0, below});
        // The numbers' first row is the one under their ticks' end (printAxisText).
        const double numbersTop = std::floor(plot->toPixel(0, yRange.min + span / 30).y()) + 1;
        const double over = numbersTop + lineHeight - (height - kEdgeHintRoom);
        if (!(over > 0)) break;
        below += std::ceil(over);
    }
}

void plotme::printAxisText(const bl::AxisText& t) {
    const double px = m_perPixel.x;
    if (t.anchor == bl::Anchor::TopCentre) {
        // A bond-length mark's number: centred on the pixel column its tick fills, its
        // line starting on the row under the tick's last one.
        const QPointF end = plot->toPixel(t.x, t.y);
        const double width = plot->textWidth(t.text) / px;
        const QPointF at = plot->toUser(QPointF(std::floor(end.x()) + 0.5 - width / 2, std::floor(end.y()) + 1));
        plot->printAt(at.x(), at.y(), t.text);
        return;
    }
    // Right-aligned a little short of the tick, in a narrower cut of the face when the
    // room left of the tick is too small for the widest number.
    const double room = t.x - plotXMin - 3 * px;
    const QFont face = plot->drawFont();
    if (plot->textWidth(t.text) > room) plot->setDrawFont(fittingFont(face, t.text, room / px));
    plot->printAt(std::max(double(plotXMin) + px, t.x - 2 * px - plot->textWidth(t.text)),
                  t.y + plot->textHeight(t.text) / 2, t.text);
    plot->setDrawFont(face);
}

void plotme::placeHalogen(double left) {
    moveToTwips(Halogen, left, topTwipsOf(Halogen));
    Line1->setEnds(hydrogenRight(), 1926, left, 1926);
}

void plotme::Calculate_Click() {
    const int m = currentMolecule;
    std::vector<bl::Point>& pts = userPoints[size_t(m)];
    const bl::AddResult r = bl::addPoint(pts, bondTable[size_t(m)], bl::molecule(m).energyOffset, Rinput->text());
    switch (r.outcome) {
    case bl::Add::OutOfRange: Rinput->setText(QString()); return;
    case bl::Add::Duplicate: return;
    case bl::Add::NotInTable:
        showMessage(QStringLiteral("The table of %1 has no energy at %2 \u00c5.")
                   .arg(QString::fromLatin1(bl::molecule(m).formula), bl::typedLengthText(r.R)));
        return;
    case bl::Add::Full:
        showMessage(QStringLiteral("The list holds at most %1 points: press \"Clear Data\" to start again.").arg(bl::maxPoints));
        return;
    case bl::Add::Added: break;
    }
    placeHalogen(bl::halogenLeft(r.R, hydrogenRight()));
    Rinput->setText(bl::typedLengthText(r.R));
    Rinput->setSelection(0, int(Rinput->text().size()));
    Eoutput->setCaption(bl::energyText(r.point.energy));
    drawPoint(m, r.point);
    sortPoints();
}

// A point of molecule m: the kit's solid mark in the molecule's colour, the colour its
// halogen and its legend are written in, and in a shape of its own so that overlaid
// molecules tell apart.
MarkShape plotme::pointShape(int m) { return kSeriesShapes[size_t(m) % std::size(kSeriesShapes)]; }

// A point computed: its mark where it stands apart from its molecule's marks on the plot
// (a length a hundredth of a bohr from one shown stands half a pixel from it: that mark
// stands for both, and "Plot Data" joins them by its line).
void plotme::drawPoint(int m, const bl::Point& p) {
    drawMarkApart(plot, p.length, p.energy, pointShape(m), bl::moleculeColour(m));
}

void plotme::ClearData_Click() {
    userPoints[size_t(currentMolecule)].clear();
    Rinput->setText(QString());
    Eoutput->setCaption(QString());
    clearplot_Click();
    Clear_List(bl::gridRows - 1);
}

void plotme::plotit_Click() {
    const int remembered = currentMolecule;
    Rinput->setText(QString());
    ResetPlot();
    // Each molecule shown a line through its points in order of length, with its marks
    // spaced along it where the points crowd.
    std::vector<PlotSeries> series;
    for (int m = 0; m < bl::moleculeCount; ++m) {
        if (!Overlay->isChecked() && m != remembered) continue;
        currentMolecule = m;
        sortPoints();
        PlotSeries s{{}, pointShape(m), bl::moleculeColour(m)};
        for (const bl::Point& p : userPoints[size_t(m)]) s.points.emplace_back(p.length, p.energy);
        series.push_back(std::move(s));
    }
    drawSeries(plot, series);
    plot->penColor = paletteColor(0);
    currentMolecule = remembered;
}

void plotme::chooseMolecule(int m) {
    savedYRange[size_t(currentMolecule)] = yRange;
    Clear_List(int(userPoints[size_t(currentMolecule)].size()));
    currentMolecule = m;
    yRange = savedYRange[size_t(m)];
    setTextColor(Halogen, bl::moleculeColour(m));
    Halogen->setCaption(QString::fromLatin1(bl::molecule(m).halogen));
    plotit_Click();
    fit.clear();
    Noutput->setCaption(bl::spanNumberText(yRange));
}

void plotme::zoomTo(bl::YRange r) {
    yRange = r;
    clearplot_Click();
    plotit_Click();
    Noutput->setCaption(bl::spanText(yRange));
}

void plotme::Zoomin_Click() {
    bl::YRange r = bl::zoomedIn(yRange);
    if (double(r.span()) < bl::minSpan) {
        showMessage(QStringLiteral("You've zoomed in too far- zooming back out."));
        r = bl::zoomedOut(bl::zoomedOut(r));
    }
    zoomTo(r);
}

void plotme::Zoomout_Click() { zoomTo(bl::zoomedOut(yRange)); }

void plotme::MoveUp_Click() {
    yRange = bl::movedUp(yRange);
    clearplot_Click();
    plotit_Click();
}

void plotme::MoveDown_Click() {
    yRange = bl::movedDown(yRange);
    clearplot_Click();
    plotit_Click();
}

void plotme::Halogen_MouseDown(double x) {
    dragging = true;
    dragStartX = float(x);
}

void plotme::Halogen_MouseMove(double x) {
    if (!dragging) return;
    const double edge = hydrogenRight();
    const double left = std::clamp(leftTwipsOf(Halogen) + (x - dragStartX), edge, edge + bl::maxGap);
    placeHalogen(left);
    Rinput->setText(bl::gapLengthText(left - edge));
}

void plotme::Halogen_MouseUp() {
    dragging = false;
    Rinput->setText(bl::gapLengthText(leftTwipsOf(Halogen) - hydrogenRight()));
    Calculate_Click();
}

void plotme::plot_MouseDown(int button, int, double X, double Y) {
    if (button == 1) {
        Xdata->setCaption(format(X * 0.52918, QStringLiteral("scientific")));
        Ydata->setCaption(format(Y * 2625.5, QStringLiteral("scientific")));
        return;
    }
    if (button != 2) return;
    if (!fit.pick(X, Get_Data(bl::toGrid(X))) || !fit.full()) return;
    const bl::Fit f = bl::fitParabola(fit);
    clearplot_Click();
    plotit_Click();
    if (!f.ok) {
        showMessage(QStringLiteral("These three points lie on a straight line: no minimum can be fitted. "
                              "Pick three bond lengths around the bottom of the curve."));
        return;
    }
    // From 2 bohr as designed, or further left when the longer line would pass the edge.
    const double px = m_perPixel.x;
    const double widest = std::max(plot->textWidth(f.distanceLine), plot->textWidth(f.energyLine));
    const double x = std::max(0.1, std::min(2.0, plotXMax - 4 * px - widest));
    plot->penX = x;
    plot->penY = yRange.max - (yRange.max - yRange.min) / 10;
    plot->print(f.distanceLine);
    plot->penX = x;
    plot->print(f.energyLine);
}

void plotme::plot_MouseMove(int button, int shift, double X, double Y) {
    if (button & 1) plot_MouseDown(1, shift, X, Y);
}

bool plotme::eventFilter(QObject* o, QEvent* e) {
    if (o == Halogen) {
        // Only mouse events are QMouseEvents: cast inside their cases.
        auto me = [e] { return static_cast<QMouseEvent*>(e); };
        switch (e->type()) {
        case QEvent::MouseButtonPress: Halogen_MouseDown(me()->position().x() * horizontalTwipsPerPixel()); return true;
        case QEvent::MouseMove: Halogen_MouseMove(me()->position().x() * horizontalTwipsPerPixel()); return true;
        case QEvent::MouseButtonRelease: Halogen_MouseUp(); return true;
        default: break;
        }
    }
    return FormT::eventFilter(o, e);
}

} // namespace zv::bonding

#include "moc_plotme.cpp"
