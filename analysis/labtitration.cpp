#include "analysis/labtitration.h"
#include "platform/axisnumbers.h"
#include "core/numtext.h"
#include "platform/plotmarks.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace zv::analysis {

using namespace kit;

// ---- the burette picture and its scale ----
//
// The picture is 26 x 221 pixels; the tube's inside spans columns 6 to 20. A millilitre
// takes 3.6 pixels, so the graduations of 0, 5, ... 50 ml stand 18 pixels apart from row
// 20 down to row 200. The meniscus mark is the lower arc of a circle of radius 5 (x units)
// around (2.9, level): its lowest point lies one radius below the level, and the scale
// puts that point of the level of V ml on the graduation of V ml.
namespace {
constexpr int kBuretteW = 26, kBuretteH = 221;
constexpr double kPxPerMl = 3.6;
constexpr int kZeroRow = 20;
constexpr double kPxPerX = 3.5;             // pixels per x unit: the radius 5 is 17.5 px
constexpr double kArcRadius = 5, kArcX = 2.9;
constexpr double kArcStart = 4.4, kArcEnd = 5.15;
const QColor kSolution(150, 190, 255);   // the solution in the tube, lighter than its meniscus
} // namespace

int graduationRow(int ml) { return kZeroRow + static_cast<int>(std::lround(kPxPerMl * ml)); }
int graduationLength(int ml) { return ml % 10 == 0 ? 9 : 6; }  // long marks every 10 ml

// ---- the plot ----
namespace {
// The plot's place in the window (twips).
constexpr double kPlotLeft = 2880, kPlotTop = 240, kPlotWidth = 5535, kPlotHeight = 3615;
} // namespace

void scaleTitrationPlot(PictureBox* plot, double top, double bottom) { scaleWithRoom(plot, 0, top, 50, bottom); }

UserScale buretteScale() {
    const double pxPerY = kPxPerMl / kLevelPerMl;
    // Row of the arc's centre for 0 ml: one radius (in pixels) above the zero graduation.
    const double centreRow = kZeroRow - kArcRadius * kPxPerX;
    const double top = kLevelTop + centreRow / pxPerY;
    // The arc's chord is centred on the tube (column 13.5).
    const double chordMid = kArcX + kArcRadius * (std::cos(kArcStart) + std::cos(kArcEnd)) / 2;
    const double left = chordMid - 13.5 / kPxPerX;
    return {left, top, left + kBuretteW / kPxPerX, top - kBuretteH / pxPerY};
}

QImage burettePicture() {
    QImage img(kBuretteW, kBuretteH, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.fillRect(6, 0, 15, kBuretteH, Qt::white);          // the glass
    p.fillRect(5, 0, 1, kBuretteH, Qt::black);           // the walls
    p.fillRect(21, 0, 1, kBuretteH, Qt::black);
    for (int ml = 0; ml <= 50; ml += 5) p.fillRect(6, graduationRow(ml), graduationLength(ml), 1, Qt::black);
    return img;
}

QImage stopcockPicture() {
    QImage img(62, 63, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setPen(Qt::black);
    // The tube coming down from the burette, narrowing to the tip.
    p.fillRect(17, 0, 13, 18, Qt::white);
    p.drawLine(16, 0, 16, 18);
    p.drawLine(30, 0, 30, 18);
    p.fillRect(21, 36, 5, 22, Qt::white);
    p.drawLine(20, 36, 20, 58);
    p.drawLine(26, 36, 26, 58);
    p.drawLine(20, 58, 26, 58);
    // The valve body and its handle, turned across the tube: closed.
    p.setBrush(QColor(128, 128, 128));
    p.drawEllipse(QRect(13, 17, 20, 20));
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(QRect(2, 24, 58, 6));
    return img;
}

// ---- the stand ----

void TitrationStand::build(QWidget* c, const QString& frameCaption, double volumeTop) {
    burette = pictureBox(c, QStringLiteral("burette"), 510, 240, 390, 3315, false);
    burette->setPicture(burettePicture());
    const UserScale s = buretteScale();
    burette->setScale(s.left, s.top, s.right, s.bottom);
    // Its scale read as on the pH titration's burette: the millilitres at every long mark,
    // just left of the tube, and the unit beside its top.
    const QFont small = face(QStringLiteral("MS Sans Serif"), 6.75);
    // The window twips of a mark's middle (the burette stands 240 twips down).
    const auto markMiddle = [](int ml) { return 240 + (graduationRow(ml) + 0.5) * verticalTwipsPerPixel(); };
    for (int ml = 0; ml <= 50; ml += 10)
        scale[size_t(ml / 10)] = label(c, QStringLiteral("scale%1").arg(ml), plainText(ml), 30, markMiddle(ml) - 90, 450,
                                       180, small, Qt::AlignRight | Qt::AlignVCenter);
    scaleUnit = label(c, QStringLiteral("scaleUnit"), QStringLiteral("mL"), 930, markMiddle(0) - 90, 300, 180, small,
                      Qt::AlignLeft | Qt::AlignVCenter);
    stc = pictureBox(c, QStringLiteral("stc"), 360, 3480, 930, 945, false);
    stc->setPicture(stopcockPicture());
    Frame1 = frame(c, QStringLiteral("Frame1"), frameCaption, 1680, 4320, 1575, 1455);
    add1 = button(Frame1, QStringLiteral("add1"), QStringLiteral("1 mL"), 120, 240, 1335, 495);
    add01 = button(Frame1, QStringLiteral("add01"), QStringLiteral("0.1 mL"), 120, 840, 1335, 495);
    volumelab = label(c, QStringLiteral("volumelab"), QStringLiteral("volume added:"), 4920, volumeTop, 1785, 300,
                      face(QStringLiteral("MS Sans Serif"), 12, true));
    volumelab->setAutoSize(true);
    repeat = button(c, QStringLiteral("repeat"), QStringLiteral("repeat titration"), 1560, 6000, 1815, 495);
    repeat->hide();
    burette->clear();
}

void TitrationStand::drawLevel(double level) {
    // The solution fills the tube from its meniscus down, a lighter blue, as in the pH
    // titration's burette; the meniscus arc, two pixels thick, is its surface.
    const double pxPerY = kPxPerMl / kLevelPerMl;
    const UserScale s = buretteScale();
    const auto x = [&](int column) { return s.left + column / kPxPerX; };
    const auto y = [&](int row) { return s.top - row / pxPerY; };
    const double surface = level - (kArcRadius * kPxPerX - 1) / pxPerY;  // a pixel above the arc's lowest point
    burette->box(x(6), surface, x(20), s.bottom, kSolution, true);
    // The graduations show through the solution, as the picture draws them.
    for (int ml = 0; ml <= 50; ml += 5) {
        const int row = graduationRow(ml);
        burette->box(x(6), y(row), x(6 + graduationLength(ml) - 1), y(row), Qt::black, true);
    }
    burette->penWidth = 2;
    burette->arc(kArcX, level, kArcRadius, QColor(0, 0, 255), kArcStart, kArcEnd);
    burette->penWidth = 1;
}

// ---- what both windows do ----

void TitrationWindow::startTitration() {
    m_readings.clear();
    drawTitrationAxes();
    stand.state.restart();
    stand.drawLevel(kLevelTop);
    titrationStep();
}

void TitrationWindow::titrationStep() {
    stand.state.step();
    stand.volumelab->setCaption(stand.state.volumeText());
    showReading(stand.state.volumeAdded);
}

// An overdrawn burette takes nothing: its level mark is gone and the readout stays.
void TitrationWindow::addPortion(double ml) {
    stand.repeat->show();
    stand.burette->clear();
    if (!stand.state.take(ml)) return;
    titrationStep();
    stand.drawLevel(buretteLevel(stand.state.volumeAdded));
}

// The readings of a tenth of a millilitre stand less than a pixel apart, of a millilitre some
// 7 pixels: the curve is a line through them with its marks spaced along it, the latest
// reading marked first.
void TitrationWindow::plotReading(double volume, double value) {
    m_readings.emplace_back(volume, value);
    drawCurve();
}

void TitrationWindow::drawCurve() {
    PictureBox::Batch batch(*plot);
    plot->clear();
    drawTitrationAxes();
    PlotSeries s{m_readings, MarkShape::Disc, kReadingColour};
    if (!m_readings.empty()) s.markFirst.push_back(m_readings.size() - 1);
    drawSeries(plot, {s});
}

void TitrationWindow::repeat_Click() {
    plot->clear();
    stand.burette->clear();
    startTitration();
}

namespace {
Label* boldLabel(QWidget* c, const char* name, const char* text, double l, double t, double w, double h, double pt) {
    return label(c, QString::fromLatin1(name), QString::fromLatin1(text), l, t, w, h,
                 face(QStringLiteral("MS Sans Serif"), pt, true));
}
// The ticks stand on the plot's edges: in from its left side at the heights firstY,
// firstY + stepY, ... lastY, and up from its foot at every millilitre, longer at each 5
// and longer again at each 10, as on the burette.
void drawTicks(PictureBox* plot, double firstY, double lastY, double stepY) {
    for (double y = firstY; y <= lastY; y += stepY) tickUp(plot, y);
    for (int i = 1; i <= 49; ++i)
        tickAcross(plot, i, i % 10 == 0 ? kTickLength + 4 : i % 5 == 0 ? kTickLength + 2 : kTickLength);
}
} // namespace

void TitrationWindow::buildStandAndPlot(Form* window, const QString& title, const QString& frameCaption, double volumeTop,
                                        double top, double bottom) {
    window->setWindowTitle(title);
    window->setClientSizeTwips(8595, 6585);
    QWidget* c = window->client();
    stand.build(c, frameCaption, volumeTop);
    plot = plotArea(c, QStringLiteral("plot"), kPlotLeft, kPlotTop, kPlotWidth, kPlotHeight);
    plot->setBackground(window->palette().color(QPalette::Window));
    scaleTitrationPlot(plot, top, bottom);
}

void TitrationWindow::numberPlot(QWidget* c, std::initializer_list<HeightNumber> heights) {
    for (const HeightNumber& y : heights)
        placeBeside(boldLabel(c, y.name, y.text, y.left, kPlotTop, y.width, 240, 9.75), plot, y.height);
    const struct { const char* name; const char* text; double ml; } xs[] = {
        {"Label7", "10", 10}, {"Label8", "20", 20}, {"Label9", "30", 30}, {"Label10", "40", 40}};
    for (const auto& x : xs) placeUnder(boldLabel(c, x.name, x.text, kPlotLeft, 3960, 360, 240, 9.75), plot, x.ml);
}

void TitrationWindow::finishStandAndPlot(QObject* owner) {
    plot->raise();
    QObject::connect(stand.add1, &QPushButton::clicked, owner, [this] { add1_Click(); });
    QObject::connect(stand.add01, &QPushButton::clicked, owner, [this] { add01_Click(); });
    QObject::connect(stand.repeat, &QPushButton::clicked, owner, [this] { repeat_Click(); });
}

// ---- sulfuric acid with NaOH ----

Stitration::Stitration() {
    buildStandAndPlot(this, QStringLiteral("Acid base titration"), QStringLiteral("add NaOH"), 5760, 15, 0);
    QWidget* c = client();
    setTextColor(boldLabel(c, "Label5", "pH", 1800, 1200, 510, 435, 18), kReadingColour);
    numberPlot(c, {{"Label4", "14", 2520, 300, 14}, {"Label3", "7", 2640, 240, 7}, {"Label2", "1", 2640, 240, 1}});
    boldLabel(c, "Label6", "volume (mL)", 5640, 4200, 2070, 435, 18)->setAutoSize(true);  // our font is wider
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("c(NaOH) = 0.70 M"), 1080, 2880, 1305, 195);
    Label1->setAutoSize(true);
    pHlab = boldLabel(c, "pHlab", "current pH:", 5040, 5160, 1395, 300, 12);
    pHlab->setAutoSize(true);
    finishStandAndPlot(this);
}

void Stitration::Form_Load() {
    scaleTitrationPlot(plot, 15, 0);
    startTitration();
}

void Stitration::drawTitrationAxes() { drawTicks(plot, 1, 14, 1); }

void Stitration::showReading(double v) {
    const AnalysisRecord& r = record();
    pH = sulfurPH(r.sampleIndex, r.molesAcid, v);
    pHlab->setCaption(QStringLiteral("current pH:  ") + format(pH, QStringLiteral("0.0")));
    plotReading(v, pH);
}

// ---- halides with AgNO3 ----

ClandItitration::ClandItitration() {
    buildStandAndPlot(this, QStringLiteral("Precipitation titration"), QStringLiteral("add AgNO3"), 5280, kPotentialTop,
                      kPotentialBottom);
    QWidget* c = client();
    Label* v = boldLabel(c, "Label5", "voltage (mV)", 1560, 120, 1095, 720, 13.5);
    v->setWordWrap(true);
    setTextColor(v, kReadingColour);
    numberPlot(c, {{"Label4", "600", 2400, 420, 600},
                   {"Label11", "400", 2400, 420, 400},
                   {"Label3", "200", 2400, 420, 200},
                   {"Label2", "0", 2640, 240, 0}});
    boldLabel(c, "Label6", "volume (mL)", 5640, 4320, 1665, 360, 13.5)->setAutoSize(true);  // our font is wider
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("c(AgNO3) = 0.4 M"), 960, 2880, 1290, 195);
    Label1->setAutoSize(true);
    // Under "volume added:", at its left.
    precipitatecolor = boldLabel(c, "precipitatecolor", "", 4920, 5880, 1650, 240, 9.75);
    precipitatecolor->setAutoSize(true);
    precipitatecolor->hide();
    finishStandAndPlot(this);
}

void ClandItitration::Form_Load() {
    // The sample's curve and equivalence points first: the first reading needs them.
    AnalysisRecord& r = record();
    const QString colour = precipitateText(r.sampleIndex);
    if (!colour.isEmpty()) precipitatecolor->setCaption(colour);
    // The sentence ends inside the window, kEdgeMargin pixels from its side at least.
    const int widest = client()->width() - kEdgeMargin - precipitatecolor->width();
    if (precipitatecolor->x() > widest) precipitatecolor->move(std::max(0, widest), precipitatecolor->y());
    const HalideResult h = halideCurve(r.sampleIndex, currentSample(r), r.massClI);
    potentialCurve = h.curve;
    storeHalides(r, h);
    scaleTitrationPlot(plot, kPotentialTop, kPotentialBottom);
    startTitration();
}

void ClandItitration::drawTitrationAxes() {
    drawTicks(plot, -100, 700, 100);
}

void ClandItitration::showReading(double v) {
    const int16_t mV = potentialCurve[curveEntry(v)];
    if (mV != kNoReading) plotReading(v, mV);
    const AnalysisRecord& r = record();
    if (precipitateShows(r.sampleIndex, v, r.volumeEq1, r.volumeEq2)) precipitatecolor->show();
}

} // namespace zv::analysis

#include "moc_labtitration.cpp"
