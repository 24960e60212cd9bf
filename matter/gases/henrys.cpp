#include "matter/gases/henrys.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "matter/gases/model/henrysmodel.h"
#include "core/numtext.h"
#include "core/palette.h"
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zv::matter {

using namespace kit;

namespace {
// A small circle drawn where the label leaves room for the degree sign.
class DegreeMark : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1.2));
        const double d = std::min(width(), height()) - 2.0;
        p.drawEllipse(QRectF(1, 1, d, d));
    }
};

} // namespace

henrys::henrys() {
    setWindowTitle(QStringLiteral("Henry's Law"));
    setClientSizeTwips(6090, 5490);
    QWidget* c = client();

    Frame1 = frame(c, QStringLiteral("Frame1"), QStringLiteral("Gases"), 120, 60, 1500, 2040);
    OptionButton** opts[4] = {&n2, &o2, &co2, &h2};
    const auto& gases = HenryModel::gases();
    for (int i = 0; i < 4; ++i) {
        OptionButton* o = option(Frame1, QString::fromLatin1(gases[i].option), QString::fromLatin1(gases[i].caption),
                                 180, 330 + i * 420, 240, 300);
        *opts[i] = o;
        formula[i] = image(Frame1, QStringLiteral("formula") + QString::number(i), 480, 330 + i * 420);
        // Beside the widest formula (CO2), level with the option's mark.
        marker[i] = markSample(Frame1, QStringLiteral("marker") + QString::number(i), gasShape(i), gases[i].colour,
                               1140, 330 + i * 420 + 150 - 90, 180, 180);
    }
    connect(n2, &OptionButton::click, this, &henrys::n2_Click);
    connect(o2, &OptionButton::click, this, &henrys::o2_Click);
    connect(co2, &OptionButton::click, this, &henrys::co2_Click);
    connect(h2, &OptionButton::click, this, &henrys::h2_Click);

    const QFont bold = face("MS Sans Serif", 8.25, true);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("Pressure"), 120, 2220, 1500, 260, bold);
    Pressure = vbar(c, QStringLiteral("Pressure"), 50, 0, 1, 10, 1, 360, 2520, 300, 1920);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("5 atm"), 720, 2520, 800, 240);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("0 atm"), 720, 4200, 800, 240);
    pres = label(c, QStringLiteral("pres"), QString(), 60, 4500, 700, 280, face(), Qt::AlignRight | Qt::AlignVCenter);
    Label9 = label(c, QStringLiteral("Label9"), QStringLiteral("atm"), 820, 4500, 600, 280);
    clear = button(c, QStringLiteral("clear"), QStringLiteral("Clear Graph"), 120, 4920, 1500, 420);

    const QFont big = face("MS Sans Serif", 9.75, true);
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("Constant Temperature = 25   C"), 1800, 120, 4100, 320, big);
    {
        // The circle stands in the gap of three blanks before the C.
        QFontMetrics fm(big);
        const int gapLeft = fm.horizontalAdvance(QStringLiteral("Constant Temperature = 25 "));
        const int gap = fm.horizontalAdvance(QStringLiteral("  "));
        const int d = std::max(5, fm.ascent() / 3);
        Shape1 = new DegreeMark(Label4);
        Shape1->setObjectName(QStringLiteral("Shape1"));
        const int top = (Label4->height() - fm.height()) / 2 + 1;
        Shape1->setGeometry(gapLeft + (gap - d) / 2, std::max(0, top), d + 2, d + 2);
    }
    Label5 = label(c, QStringLiteral("Label5"), QStringLiteral("Solubility:"), 1800, 600, 1200, 360, big);
    sol = label(c, QStringLiteral("sol"), QString(), 3000, 570, 1440, 400, big, Qt::AlignCenter);
    setBackground(sol, QColor(192, 192, 192));
    sol->setFrameShape(QFrame::Panel);
    sol->setFrameShadow(QFrame::Sunken);
    Label6 = label(c, QStringLiteral("Label6"), QStringLiteral("M"), 4520, 600, 400, 360, big);

    Label8 = label(c, QStringLiteral("Label8"), QStringLiteral("Solubility"), 1800, 1180, 1400, 260, bold);
    // The plot starts far enough right for the top's number beside it ("0.015 M") to stand
    // clear of the Gases frame, whose lower half it is level with; its right end stays.
    plot1 = plotArea(c, QStringLiteral("plot1"), 2355, 1500, 3630, 2175);
    max = label(c, QStringLiteral("max"), QString(), 1545, 1440, 780, 240, face(), Qt::AlignRight | Qt::AlignVCenter);
    Label13 = label(c, QStringLiteral("Label13"), QStringLiteral("0 M"), 1545, 3480, 780, 240, face(),
                    Qt::AlignRight | Qt::AlignVCenter);
    Label10 = label(c, QStringLiteral("Label10"), QStringLiteral("0 atm"), 1850, 3720, 800, 240);
    Label11 = label(c, QStringLiteral("Label11"), QStringLiteral("5 atm"), 5300, 3720, 700, 240, face(),
                    Qt::AlignRight | Qt::AlignVCenter);
    Label7 = label(c, QStringLiteral("Label7"), QStringLiteral("Pressure"), 3470, 3720, 1400, 240, bold, Qt::AlignCenter);

    tools = addTools(QStringLiteral("ZVinst\\henrys.txt"), QStringLiteral("Henry's Law"));

    connect(Pressure, &ScrollBar::change, this, &henrys::Pressure_Change);
    connect(clear, &QPushButton::clicked, this, &henrys::clear_Click);
}

void henrys::Form_Load() {
    const auto& gases = HenryModel::gases();
    for (int i = 0; i < 4; ++i)
        loadInto(formula[i], QStringLiteral("ZVpicts\\gases\\") + QString::fromLatin1(gases[i].option) + ".bmp");
    centerOnScreen();
    // The axes' ticks and end numbers stand from the start, on the scale of the three gases
    // that share a top.
    setPlotScale(HenryModel::plotTop(HenryModel::gas(QStringLiteral("n2"))->k));
    drawTicks();
    // The pressure the bar stands at, beside its unit: no unit stands alone.
    pres->setCaption(HenryModel::pressureText(Pressure->value()));
}

bool henrys::selectedGas(double& k, QColor& colour) const {
    // The options are asked in this order; only one can be selected.
    for (OptionButton* o : {co2, n2, o2, h2}) {
        if (!o->value()) continue;
        const HenryModel::Gas* g = HenryModel::gas(o->objectName());
        k = g->k;
        colour = g->colour;
        return true;
    }
    k = 0;
    return false;
}

void henrys::Pressure_Change() {
    const int v = Pressure->value();
    pres->setCaption(HenryModel::pressureText(v));
    double k = 0;
    QColor colour;
    if (selectedGas(k, colour)) plot1->penColor = colour;
    // The plot's top holds the gas's solubility at 5 atm (CO2 dissolves some 25 times
    // more than the others). Every point drawn so far stays, each where it reads on the
    // scale (CO2's above a lower top beyond the top edge), so that the lines of every gas
    // can still be compared.
    const double top = HenryModel::plotTop(k);
    max->setCaption(plainText(top) + QStringLiteral(" M"));
    setPlotScale(top);
    const double s = HenryModel::solubility(v, k);
    sol->setCaption(HenryModel::solubilityText(s));
    const Point p{static_cast<float>(v / 10.0), static_cast<float>(s), plot1->penColor};
    const auto same = std::find_if(m_points.begin(), m_points.end(), [&](const Point& q) {
        return q.colour == p.colour && q.pressure == p.pressure;
    });
    if (same == m_points.end()) m_points.push_back(p);
    m_latest = size_t(same - m_points.begin());
    drawPoints();
}

void henrys::setPlotScale(double top) {
    m_plotTop = top;
    // 0 to 5 atm across and 0 to `top` up, with the kit's room round both ranges, and past
    // 5 atm room for the "5 atm" under its tick to end inside the window. Under carbon
    // dioxide's top the other gases' lines run a pixel or two over 0 M: below the range the
    // room a curve along its end needs.
    scaleWithRoom(plot1, 0, top, 5, 0,
                  PlotRoom{.right = std::max(kPlotRoom, roomPastLastNumber(plot1, Label11)), .bottom = kCurveRoom});
    placeNumberWithUnit(Label10, plot1, 0);
    placeNumberWithUnit(Label11, plot1, 5);
    placeBeside(max, plot1, top);
    placeBeside(Label13, plot1, 0);
}

void henrys::drawTicks() {
    // One each atmosphere under the pressure axis, and at 0 and the top beside the
    // solubility axis.
    for (int atm = 0; atm <= HenryModel::kAtmTicks; ++atm) tickAcross(plot1, atm);
    for (double y : {0.0, m_plotTop}) tickUp(plot1, y);
}

// Nitrogen, oxygen and hydrogen share the 0.015 M top, and under carbon dioxide's 0.2 M
// their points at one pressure stand within a pixel of each other: they take the kit's three
// marks that stay in sight in one column so; carbon dioxide the x.
MarkShape henrys::gasShape(int i) {
    static constexpr MarkShape kShapes[] = {kColumnShapes[0], kColumnShapes[1], MarkShape::CrossLine, kColumnShapes[2]};
    return kShapes[size_t(std::clamp(i, 0, 3))];
}

namespace {
// The shape of the points in `colour`: its gas's, or a disc for those drawn before a gas was
// chosen.
MarkShape shapeOf(const QColor& colour) {
    const auto& gases = HenryModel::gases();
    for (int i = 0; i < int(gases.size()); ++i)
        if (gases[i].colour == colour) return henrys::gasShape(i);
    return MarkShape::Disc;
}
} // namespace

// The graph anew: its ticks, and each gas a line through its points from the lowest pressure
// up, in its colour and with its mark, those of the sample beside the gas's option. The bar
// steps a tenth of an atmosphere, some 5 pixels, closer than marks can stand: the kit spaces
// them along the line, the point just taken marked first (every gas's line starts at 0 atm,
// 0 M, where their marks stand on one pixel, each still seen). Carbon dioxide's points above
// a lower top show one edge triangle where its line leaves the plot and one at its last.
void henrys::drawPoints() {
    PictureBox::Batch batch(*plot1);
    plot1->clear();
    drawTicks();
    std::vector<QColor> colours;
    for (const Point& p : m_points)
        if (std::find(colours.begin(), colours.end(), p.colour) == colours.end()) colours.push_back(p.colour);
    std::vector<PlotSeries> series;
    for (const QColor& colour : colours) {
        std::vector<size_t> of;
        for (size_t i = 0; i < m_points.size(); ++i)
            if (m_points[i].colour == colour) of.push_back(i);
        std::sort(of.begin(), of.end(), [&](size_t a, size_t b) { return m_points[a].pressure < m_points[b].pressure; });
        PlotSeries s{{}, shapeOf(colour), colour};
        for (size_t i : of) {
            if (i == m_latest) s.markFirst.push_back(s.points.size());
            s.points.emplace_back(m_points[i].pressure, m_points[i].solubility);
        }
        series.push_back(std::move(s));
    }
    drawSeries(plot1, series);
}

void henrys::chooseGas(const char* option) {
    Pressure->setValue(0);
    const HenryModel::Gas* g = HenryModel::gas(QString::fromLatin1(option));
    sol->setCaption(HenryModel::solubilityText((0 * g->k * 760) / 10));
}
void henrys::n2_Click() { chooseGas("n2"); }
void henrys::o2_Click() { chooseGas("o2"); }
void henrys::co2_Click() { chooseGas("co2"); }
void henrys::h2_Click() { chooseGas("h2"); }

void henrys::clear_Click() {
    m_points.clear();
    drawPoints();
}

} // namespace zv::matter

#include "moc_henrys.cpp"
