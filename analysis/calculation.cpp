#include "analysis/calculation.h"
#include "analysis/analysis.h"
#include <algorithm>

namespace zv::analysis {

using namespace kit;

Label* CalculationWindow::step(QWidget* c, const char* name, const char* design, double left, double top) {
    Label* l = label(c, QString::fromLatin1(name), QString::fromLatin1(design), left, top, 6000, 300,
                     face(QStringLiteral("MS Sans Serif"), 12));
    // Magenta dark enough to read at 6:1 on the window's face, a margin over the 4.5:1 a
    // text needs ((192, 0, 192) stood at 4.56:1).
    setTextColor(l, QColor(160, 0, 160));
    l->setAutoSize(true);
    labels[l->objectName()] = l;
    return l;
}

Label* CalculationWindow::text(QWidget* c, const char* name, double left, double top) {
    Label* l = label(c, QString::fromLatin1(name), QString(), left, top, 200, 195);
    l->setAutoSize(true);
    labels[l->objectName()] = l;
    return l;
}

void CalculationWindow::fill(const CalcTexts& texts) {
    for (const auto& [name, caption] : texts) {
        auto it = labels.find(name);
        if (it == labels.end()) continue;
        it->second->setCaption(caption);
        it->second->adjustSize();
    }
}

void CalculationWindow::fitFraction(const char* numerator, const char* denominator, const char* result,
                                    kit::LineShape* bar, double left, double right, double top, double resultLeft) {
    Label* n = labels[QString::fromLatin1(numerator)];
    Label* d = labels[QString::fromLatin1(denominator)];
    Label* r = labels[QString::fromLatin1(result)];
    const int gap = twipsToPx(1640) - twipsToPx(1520);  // the design's space after the bar
    const int end = std::max({twipsToPx(right), n->x() + n->width() + 2, d->x() + d->width() + 2});
    bar->setEnds(left, top, std::max(right, pxToTwips(end)), top);
    moveToTwips(r, std::max(resultLeft, pxToTwips(end + gap)), topTwipsOf(r));
}

// ---- C and H ----

CandHcalculation::CandHcalculation() {
    setClientSizeTwips(7260, 4920);
    QWidget* c = client();
    step(c, "Label1", "Step 1:", 120, 240);
    text(c, "Label2", 800, 720);
    step(c, "Label3", "Step 2:", 120, 1200);
    text(c, "Label4", 800, 1680);
    text(c, "Label5", 800, 2160)->setCaption(QStringLiteral("="));
    text(c, "Label6", 1400, 2040);
    Line1 = line(c, QStringLiteral("Line1"), 1160, 2280, 2240, 2280);
    text(c, "Label7", 1160, 2325);
    text(c, "Label8", 2480, 2160);
    step(c, "Label9", "Step 3:", 120, 2760);
    text(c, "Label10", 800, 3240);
    step(c, "Label11", "Step 4:", 120, 3720);
    text(c, "Label12", 800, 4200);
    Line2 = line(c, QStringLiteral("Line2"), 800, 4440, 1520, 4440);
    text(c, "Label13", 800, 4485);
    text(c, "Label14", 1640, 4320);
}

void CandHcalculation::Form_Activate() {
    fill(carbonHydrogenTexts(record(), record().showHCalc));
    fitFraction("Label12", "Label13", "Label14", Line2, 800, 1520, 4440, 1640);
}

void CandHcalculation::changeEvent(QEvent* e) {
    FormT::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// ---- N ----

Ncalculation::Ncalculation() {
    setWindowTitle(QStringLiteral("Calculations to determine N content"));
    setClientSizeTwips(6735, 3570);
    QWidget* c = client();
    step(c, "Label1", "Step 1:", 120, 240);
    text(c, "Label2", 980, 720);
    Line1 = line(c, QStringLiteral("Line1"), 800, 960, 1760, 960);
    text(c, "Label3", 980, 1005);
    text(c, "Label4", 1880, 840);
    step(c, "Label5", "Step 2:", 120, 1440);
    text(c, "Label6", 800, 1920);
    step(c, "Label7", "Step 3:", 120, 2400);
    text(c, "Label8", 800, 2880);
    Line2 = line(c, QStringLiteral("Line2"), 800, 3120, 1520, 3120);
    text(c, "Label9", 800, 3165);
    text(c, "Label10", 1680, 3000);
}

void Ncalculation::Form_Load() {
    fill(nitrogenTexts(record()));
    fitFraction("Label8", "Label9", "Label10", Line2, 800, 1520, 3120, 1680);
}

// ---- S ----

Scalculation::Scalculation() {
    setWindowTitle(QStringLiteral("Calculations to determine S content"));
    setClientSizeTwips(7230, 3975);
    QWidget* c = client();
    step(c, "Label1", "Step 1:", 120, 240);
    text(c, "Label2", 480, 720);
    text(c, "Label3", 800, 1080);
    text(c, "Label4", 800, 1440);
    step(c, "Label5", "Step 2:", 120, 1920);
    text(c, "Label6", 800, 2400);
    step(c, "Label7", "Step 3:", 120, 2760);
    text(c, "Label8", 800, 3240);
    Line1 = line(c, QStringLiteral("Line1"), 800, 3480, 1520, 3480);
    text(c, "Label9", 800, 3525);
    text(c, "Label10", 1640, 3360);
}

void Scalculation::Form_Load() {
    fill(sulfurTexts(record()));
    fitFraction("Label8", "Label9", "Label10", Line1, 800, 1520, 3480, 1640);
}

// ---- Cl and I ----

ClandIcalculation::ClandIcalculation() {
    setClientSizeTwips(7890, 5325);
    QWidget* c = client();
    step(c, "Label1", "Step 1:", 120, 240);
    text(c, "Label2", 800, 720);
    text(c, "Label3", 800, 1080);
    step(c, "Label4", "Step 2:", 120, 1200);
    text(c, "Label5", 800, 1680);
    text(c, "Label6", 800, 2040);
    text(c, "Label7", 800, 2400);
    step(c, "Label8", "Step 3:", 120, 2880);
    text(c, "Label9", 800, 3360);
    step(c, "Label10", "Step 4:", 120, 3840);
    text(c, "Label11", 800, 4320);
    Line1 = line(c, QStringLiteral("Line1"), 800, 4560, 1520, 4560);
    text(c, "Label12", 800, 4605);
    text(c, "Label13", 800, 4440);
}

void ClandIcalculation::Form_Activate() {
    const AnalysisRecord& r = record();
    const bool tall = halideTallLayout(r.sampleIndex, r.showICalc);
    const HalideLayout t = halideLayout(tall);
    const struct { const char* name; double left, top; } tops[] = {
        {"Label4", 120, t.label4}, {"Label5", 800, t.label5}, {"Label6", 800, t.label6},
        {"Label7", 800, t.label7}, {"Label8", 120, t.label8}, {"Label9", 800, t.label9},
        {"Label10", 120, t.label10}, {"Label11", 800, t.label11}, {"Label12", 800, t.label12},
        {"Label13", 1640, t.label13}};
    for (const auto& p : tops) moveToTwips(labels[QString::fromLatin1(p.name)], p.left, p.top);
    labels[QStringLiteral("Label3")]->setVisible(tall);
    fill(halideTexts(r, r.showICalc));
    fitFraction("Label11", "Label12", "Label13", Line1, 800, 1520, t.line1, 1640);
    setClientSizeTwips(7890, t.height - 45);  // the outer height less the frame the design counted
}

void ClandIcalculation::changeEvent(QEvent* e) {
    FormT::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

} // namespace zv::analysis

#include "moc_calculation.cpp"
