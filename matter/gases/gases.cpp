#include "matter/gases/gases.h"
#include "platform/plotmarks.h"
#include "platform/kit.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "core/palette.h"
#include <QVBoxLayout>
#include <algorithm>

namespace zv::matter {

using namespace kit;

namespace {
using Model = RealGasModel::Model;
const Model kModels[5] = {Model::Ideal, Model::VanDerWaals, Model::Berthelot, Model::Dieterici, Model::RedlichKwong};
// Caption colours darkened (same hue) until they read at 6:1 or more on the frame's grey, a
// margin over the 4.5:1 a text needs for faces whose smoothed strokes come out lighter.
const QColor kModelCaption[5] = {QColor(0, 0, 192), QColor(0, 100, 0), QColor(150, 0, 150), QColor(), QColor(176, 0, 0)};

QString pictureOf(const RealGasModel::Gas& g) {
    return QStringLiteral("ZVpicts\\gases\\") + QString::fromLatin1(g.formula).toLower() + ".bmp";
}
} // namespace

gases::gases() {
    setWindowTitle(QStringLiteral("Different Gas Laws"));
    setClientSizeTwips(8175, 7110);
    QWidget* c = client();

    // Gas: each option shows only its circle, with the formula picture beside it.
    gasFrame = frame(c, QStringLiteral("gasFrame"), QStringLiteral("Gas"), 120, 60, 1500, 3420);
    OptionButton** gopts[8] = {&xenon, &He, &CH4, &C4H10, &co2, &CCl4, &water, &Cl2};
    const auto& gs = RealGasModel::gases();
    for (int i = 0; i < 8; ++i) {
        OptionButton* o = option(gasFrame, QString::fromLatin1(gs[i].option), QString(), 180, 330 + i * 375, 240, 300);
        *gopts[i] = o;
        formula[i] = image(gasFrame, QStringLiteral("formula") + QString::number(i), 480, 330 + i * 375);
        connect(o, &OptionButton::click, this, [this, i] { chooseGas(i); });
    }
    xenon->setChecked(true);

    modelFrame = frame(c, QStringLiteral("modelFrame"), QStringLiteral("Model"), 120, 3600, 3300, 2160);
    OptionButton** mopts[5] = {&Ideal, &Real, &Berthelot, &Dieterici, &Redlich};
    for (int i = 0; i < 5; ++i) {
        const auto& info = RealGasModel::info(kModels[i]);
        OptionButton* o = option(modelFrame, QString::fromLatin1(info.option), QString::fromLatin1(info.caption), 200,
                                 330 + i * 350, 2640, 300);
        modelMark[size_t(i)] = markSample(modelFrame, QStringLiteral("modelMark%1").arg(i), seriesShape(i),
                                          info.pointColour, 2880, 330 + i * 350, 240, 300);
        if (kModelCaption[i].isValid())
            setTextColor(o, kModelCaption[i]);
        *mopts[i] = o;
        const Model m = kModels[i];
        connect(o, &OptionButton::click, this, [this, m] { chooseModel(m); });
    }
    Ideal->setChecked(true);

    // Volume, amount and temperature bars, largest value at the top.
    const QFont bold = face("MS Sans Serif", 8.25, true);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("Volume"), 1740, 60, 1000, 260, bold, Qt::AlignCenter);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("Moles"), 2740, 60, 1000, 260, bold, Qt::AlignCenter);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("Temperature"), 3700, 60, 1260, 260, bold, Qt::AlignCenter);
    Volume = vbar(c, QStringLiteral("Volume"), 50, 1, 1, 5, 1, 2090, 360, 300, 2700);
    Moles = vbar(c, QStringLiteral("Moles"), 100, 1, 1, 10, 1, 3090, 360, 300, 2700);
    temperature = vbar(c, QStringLiteral("temperature"), 500, 0, 1, 10, 5, 4180, 360, 300, 2700);
    Label5 = label(c, QStringLiteral("Label5"), QString(), 1740, 3120, 1000, 260, face(), Qt::AlignCenter);
    Label6 = label(c, QStringLiteral("Label6"), QString(), 2740, 3120, 1000, 260, face(), Qt::AlignCenter);
    Label7 = label(c, QStringLiteral("Label7"), QString(), 3700, 3120, 1260, 260, face(), Qt::AlignCenter);

    // The pressure, framed by four lines.
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Pressure:"), 3600, 3720, 1200, 420,
                   face("MS Sans Serif", 9.75, true), Qt::AlignRight | Qt::AlignVCenter);
    presout = label(c, QStringLiteral("presout"), QString(), 4920, 3720, 2400, 420, face("MS Sans Serif", 12, true),
                    Qt::AlignCenter);
    const double fl = 4860, ft = 3660, fr = 7380, fb = 4200;
    const double lineRects[4][4] = {{fl, ft, fr - fl, 15}, {fl, fb, fr - fl + 15, 15}, {fl, ft, 15, fb - ft}, {fr, ft, 15, fb - ft}};
    for (int i = 0; i < 4; ++i)
        Line[i] = box(c, QStringLiteral("Line") + QString::number(i + 1), lineRects[i][0], lineRects[i][1],
                      lineRects[i][2], lineRects[i][3]);
    disclaimer = label(c, QStringLiteral("disclaimer"),
                       QStringLiteral("Part of this compound would condense at this temperature and pressure.  "
                                      "Results may be meaningless."),
                       3600, 4380, 4400, 600, bold);
    disclaimer->setWordWrap(true);
    setTextColor(disclaimer, QColor(192, 0, 0));

    // Equation view and graph view share the upper right corner.
    EqOut = image(c, QStringLiteral("EqOut"), 4980, 360);
    avalue = label(c, QStringLiteral("avalue"), QString(), 4980, 2460, 3000, 280);
    bvalue = label(c, QStringLiteral("bvalue"), QString(), 4980, 2760, 3000, 280);

    graphout = plotArea(c, QStringLiteral("graphout"), 5760, 300, 2280, 2400);
    Maxy = label(c, QStringLiteral("Maxy"), QString(), 4920, 240, 800, 240, face(), Qt::AlignRight | Qt::AlignVCenter);
    Miny = label(c, QStringLiteral("Miny"), QString(), 4920, 2520, 800, 240, face(), Qt::AlignRight | Qt::AlignVCenter);
    Plabel = label(c, QStringLiteral("Plabel"), QStringLiteral("Pressure"), 4920, 1380, 800, 240, bold,
                   Qt::AlignRight | Qt::AlignVCenter);
    Minx = label(c, QStringLiteral("Minx"), QString(), 5640, 2760, 900, 240);
    Maxx = label(c, QStringLiteral("Maxx"), QString(), 7140, 2760, 900, 240, face(), Qt::AlignRight | Qt::AlignVCenter);
    // The axis title stands on its own line under the end values: " Temperature " is wider
    // than the room between "150.0 K" and "500.0 K".
    VNTgraph = label(c, QStringLiteral("VNTgraph"), QString(), 6240, 3000, 1300, 240, bold, Qt::AlignCenter);
    for (QWidget* w : std::initializer_list<QWidget*>{graphout, Maxy, Miny, Plabel, Minx, Maxx, VNTgraph}) w->hide();

    // " View / Hide        Graph": the blanks break it onto two lines on the button.
    change = button(c, QStringLiteral("change"), QString(), 3600, 5280, 1560, 600);
    change->setAccessibleName(QStringLiteral(" View / Hide        Graph"));
    changeCaption = label(change, QStringLiteral("changeCaption"), QStringLiteral(" View / Hide        Graph"), 0, 0,
                          1560, 600, face(), Qt::AlignCenter);
    changeCaption->setWordWrap(true);
    changeCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* lay = new QVBoxLayout(change);
    lay->setContentsMargins(4, 2, 4, 2);
    lay->addWidget(changeCaption);
    cleargraph = button(c, QStringLiteral("cleargraph"), QStringLiteral("Clear Graph"), 5400, 5280, 1560, 600);

    tools = addTools(QStringLiteral("ZVinst\\gases.txt"), QStringLiteral("Real and Ideal Gases"));

    connect(Volume, &ScrollBar::change, this, &gases::Volume_Change);
    connect(Moles, &ScrollBar::change, this, &gases::Moles_Change);
    connect(temperature, &ScrollBar::change, this, &gases::temperature_Change);
    connect(avalue, &Label::clicked, this, &gases::avalue_Click);
    connect(bvalue, &Label::clicked, this, &gases::bvalue_Click);
    connect(change, &QPushButton::clicked, this, &gases::change_Click);
    connect(cleargraph, &QPushButton::clicked, this, &gases::cleargraph_Click);
}

void gases::Form_Load() {
    // A missing picture keeps the window from opening, rather than failing in the
    // middle of a computation. The equations are drawn when first shown.
    const auto& gs = RealGasModel::gases();
    for (int i = 0; i < 8; ++i) loadInto(formula[i], pictureOf(gs[i]));
    for (int i = 0; i < 5; ++i) {
        const QString name = QString::fromLatin1(RealGasModel::info(kModels[i]).picture);
        if (dataPath(name).isEmpty() && dataPath(name.left(name.size() - 4) + ".svg").isEmpty())
            throw DataError(pictureFaultText(name));
    }
    centerOnScreen();
    Ideal_Click();
    xenon_Click();
    computePressure();
}

const QImage& gases::equation(int index) {
    QImage& img = m_equations[index];
    if (img.isNull() && !m_equationFailed[index]) {
        try {
            img = readPicture(QString::fromLatin1(RealGasModel::info(kModels[index]).picture));
        } catch (const DataError& e) {
            // Unreadable after the check at opening (changed on disk): say so once and
            // leave the picture blank; the computation goes on.
            m_equationFailed[index] = true;
            showMessage(e.text, MessageButtons::Ok, MessageIcon::Warning);
        }
    }
    return img;
}

RealGasModel::Model gases::selectedModel() const {
    const OptionButton* opts[5] = {Ideal, Real, Berthelot, Dieterici, Redlich};
    for (int i = 0; i < 5; ++i)
        if (opts[i]->value()) return kModels[i];
    return Model::Ideal;
}

const RealGasModel::Gas* gases::selectedGas() const {
    // Asked in this order; only one can be selected.
    for (const OptionButton* o : {xenon, water, CH4, Cl2, co2, He, CCl4, C4H10})
        if (o->value()) return RealGasModel::gas(o->objectName());
    return nullptr;
}

void gases::chooseModel(RealGasModel::Model m) {
    graphout->penColor = RealGasModel::info(m).pointColour;
    computePressure();
}
void gases::Ideal_Click() { chooseModel(Model::Ideal); }
void gases::Real_Click() { chooseModel(Model::VanDerWaals); }
void gases::Berthelot_Click() { chooseModel(Model::Berthelot); }
void gases::Dieterici_Click() { chooseModel(Model::Dieterici); }
void gases::Redlich_Click() { chooseModel(Model::RedlichKwong); }

void gases::chooseGas(int index) {
    const RealGasModel::Gas& g = RealGasModel::gases()[index];
    // The top stays 500; a value below the gas's lowest temperature moves up to it,
    // which runs the temperature bar's change handler.
    temperature->setMin(500);
    temperature->setMax(g.lowestTemperature);
    computePressure();
}
void gases::xenon_Click() { chooseGas(0); }
void gases::He_Click() { chooseGas(1); }
void gases::CH4_Click() { chooseGas(2); }
void gases::C4H10_Click() { chooseGas(3); }
void gases::co2_Click() { chooseGas(4); }
void gases::CCl4_Click() { chooseGas(5); }
void gases::water_Click() { chooseGas(6); }
void gases::Cl2_Click() { chooseGas(7); }

void gases::computePressure() {
    const double T = temperature->value();
    const double n = Moles->value() / 100.0;
    const double V = Volume->value();
    Label5->setCaption(numText(V) + QStringLiteral(" L"));
    Label6->setCaption(numText(n) + QStringLiteral(" mol"));
    Label7->setCaption(numText(T) + QStringLiteral(" K"));
    const RealGasModel::Gas* g = selectedGas();
    // The warning follows the gas's vapour-pressure curve: shown when this amount in
    // this volume cannot all be gas at this temperature.
    disclaimer->setVisible(g && RealGasModel::condensed(*g, n, V, T) != RealGasModel::Condensed::None);

    aConstant = g ? g->a : 0;
    bConstant = g ? static_cast<float>(g->b) : 0.0f;
    const Model m = selectedModel();
    if (m == Model::Ideal) {
        avalue->setCaption(QStringLiteral("  "));
        bvalue->setCaption(QStringLiteral("  "));
    } else {
        avalue->setCaption(QStringLiteral("avalue = ") + numText(aConstant));
        bvalue->setCaption(QStringLiteral("bvalue = ") + numText(bConstant));
    }
    const double P = RealGasModel::pressure(m, aConstant, bConstant, n, V, T);
    presout->setCaption(RealGasModel::pressureText(P));

    const int eq = static_cast<int>(m);
    if (eq != m_shownEquation) {
        showImage(EqOut, equation(eq));
        m_shownEquation = eq;
    }

    const int gv = std::clamp(graphVariable, 0, 2);
    addGraphPoint(static_cast<int>(m), gv == 0 ? V : gv == 1 ? n : T, P);
    drawGraph();
}

void gases::addGraphPoint(int model, double x, double P) {
    const int gv = std::clamp(graphVariable, 0, 2);
    const double bars[3] = {double(Volume->value()), double(Moles->value()), double(temperature->value())};
    const RealGasModel::Gas* g = selectedGas();
    GraphRun key{g ? QString::fromLatin1(g->formula) : QString(), model,
                 {aConstant, double(bConstant), bars[(gv + 1) % 3], bars[(gv + 2) % 3]}, graphout->penColor, {}};
    auto run = std::find_if(m_runs.begin(), m_runs.end(), [&](const GraphRun& r) {
        return r.gas == key.gas && r.model == key.model && r.fixed == key.fixed && r.colour == key.colour;
    });
    if (run == m_runs.end()) run = m_runs.insert(m_runs.end(), key);
    // In order of the variable, once at each value (the same value gives the same pressure).
    m_latestPoint = putInOrder(run->points, QPointF(x, P));
    m_latestRun = size_t(run - m_runs.begin());
}

// The graph anew: its ticks, and each run a line through its points in its model's colour
// and shape, the ones its legend shows. The bars step a litre, a hundredth of a mole or a
// kelvin, a pixel or two apart on the graph: the kit spaces each model's marks along its
// line, the point computed last marked first. Where the gas is thin the models agree and
// their lines lie on one another: three models' marks share a place at the most, and the
// others take turns along the line.
void gases::drawGraph() {
    PictureBox::Batch batch(*graphout);
    graphout->clear();
    drawGraphTicks();
    std::vector<PlotSeries> series;
    for (size_t r = 0; r < m_runs.size(); ++r) {
        const GraphRun& run = m_runs[r];
        PlotSeries s{run.points, seriesShape(run.model), run.colour};
        if (r == m_latestRun) s.markFirst.push_back(m_latestPoint);
        series.push_back(std::move(s));
    }
    drawSeries(graphout, series);
}

void gases::setUpGraph(int variable) {
    graphVariable = variable;
    m_runs.clear();
    graphout->clear();
    ScrollBar* bars[3] = {Volume, Moles, temperature};
    ScrollBar* b = bars[variable];
    const double div = variable == 1 ? 100.0 : 1.0;
    const double xLow = std::min(b->min(), b->max()) / div;
    const double xHigh = std::max(b->min(), b->max()) / div;
    double V = Volume->value(), n = Moles->value() / 100.0, T = temperature->value();
    auto idealAt = [&](double x) {
        double v = V, nn = n, t = T;
        (variable == 0 ? v : variable == 1 ? nn : t) = x;
        return RealGasModel::idealPressure(nn, v, t);
    };
    const RealGasModel::Scale s = RealGasModel::graphScale(idealAt(xLow), idealAt(xHigh), xLow, xHigh);
    const char* units[3] = {" L", " mol", " K"};
    const char* titles[3] = {" Volume ", " Moles ", " Temperature "};
    Maxy->setCaption(format(s.yTop, QStringLiteral("0.0")) + QStringLiteral(" atm"));
    Miny->setCaption(format(s.yBottom, QStringLiteral("0.0")) + QStringLiteral(" atm"));
    Minx->setCaption(format(s.xLow, QStringLiteral("0.0")) + QString::fromLatin1(units[variable]));
    Maxx->setCaption(format(s.xHigh, QStringLiteral("0.0")) + QString::fromLatin1(units[variable]));
    // Room round the ranges for a point at an end of the bar's range to be drawn whole where it
    // belongs; on the right, room enough for the high end's number and unit, under its tick,
    // to end inside the window.
    scaleWithRoom(graphout, s.xLow, s.yTop, s.xHigh, s.yBottom, PlotRoom::rightAtLeast(roomPastLastNumber(graphout, Maxx)));
    // Each end's number at its tick.
    placeNumberWithUnit(Minx, graphout, s.xLow);
    placeNumberWithUnit(Maxx, graphout, s.xHigh);
    placeBeside(Maxy, graphout, s.yTop);
    placeBeside(Miny, graphout, s.yBottom);
    m_graphEnds = s;
    drawGraphTicks();
    VNTgraph->setCaption(QString::fromLatin1(titles[variable]));
}

void gases::Volume_Change() {
    if (graphVariable != 0) setUpGraph(0);
    computePressure();
}
void gases::Moles_Change() {
    if (graphVariable != 1) setUpGraph(1);
    computePressure();
}
void gases::temperature_Change() {
    if (graphVariable != 2) setUpGraph(2);
    computePressure();
}

void gases::avalue_Click() { computePressure(); }
void gases::bvalue_Click() { computePressure(); }

void gases::change_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{EqOut, avalue, bvalue, graphout, Plabel, VNTgraph, Maxx, Maxy,
                                                      Minx, Miny})
        w->setHidden(!w->isHidden());
}

void gases::cleargraph_Click() {
    m_runs.clear();
    drawGraph();
}

void gases::drawGraphTicks() {
    tickAcross(graphout, m_graphEnds.xLow);
    tickAcross(graphout, m_graphEnds.xHigh);
    tickUp(graphout, m_graphEnds.yBottom);
    tickUp(graphout, m_graphEnds.yTop);
}

} // namespace zv::matter

#include "moc_gases.cpp"
