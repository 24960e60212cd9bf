#include "reactions/ratemeasure/rates1.h"
#include "core/fieldfile.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "platform/plotmarks.h"
#include <QPainter>
#include <QStyle>

namespace zv::reactions {

using namespace kit;

namespace {
const QColor kRed(255, 0, 0);
const QColor kGrey(192, 192, 192);

// The rate label: its caption is the rate text itself; it wraps between words, but never
// between a number and its unit nor inside "M/min.".
class RateLabel : public Label {
public:
    using Label::Label;
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        drawFrame(&p);
        style()->drawItemText(&p, contentsRect(), int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(),
                              ratecurve::keepUnitsTogether(text()), foregroundRole());
    }
};
} // namespace

rates1::rates1() {
    setWindowTitle(QStringLiteral("Rate Measurement"));
    setClientSizeTwips(8250, 4965);
    QWidget* c = client();
    setBackground(c, Qt::white);

    Picture1 = plotArea(c, QStringLiteral("Picture1"), 1320, 840, 4575, 3015);
    Image1 = image(c, QStringLiteral("Image1"), 480, 1920);
    const char* const yNames[] = {"Label3", "Label8", "Label4", "Label5", "Label6", "Label7"};
    const char* const yTexts[] = {"1.00", "0.80", "0.60", "0.40", "0.20", "0.00"};
    const double yTops[] = {795, 1320, 1920, 2520, 3120, 3720};
    for (int i = 0; i < 6; ++i)
        yValues[i] = label(c, QString::fromLatin1(yNames[i]), QString::fromLatin1(yTexts[i]), 850, yTops[i], 435, 255);
    Label1 = axisLabel(c, QStringLiteral("Label1"),
                       QStringLiteral(" 0                500             1000            1500           2000"), 1200, 3960,
                       4935, 255);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("Elapsed Time (minutes)"), 2640, 4320, 2295, 255);
    Label9 = label(c, QStringLiteral("Label9"), QStringLiteral("Choose a method of rate measurement:"), 6120, 360, 1815, 375);
    Label9->setWordWrap(true);
    setTextColor(Label9, QColor(0, 0, 255));
    initialrate = option(c, QStringLiteral("initialrate"), QStringLiteral("Initial Rate"), 6120, 840, 1935, 255);
    Instantrate = option(c, QStringLiteral("Instantrate"), QStringLiteral("Instantaneous Rate"), 6120, 1200, 1935, 255);
    rateovertime = option(c, QStringLiteral("rateovertime"), QStringLiteral("Rate Over Time"), 6120, 1560, 1935, 255);
    // The notes on their grey, as wide as the options over them, each line 4 pixels in from
    // the grey's sides.
    initiallab = label(c, QStringLiteral("initiallab"), QStringLiteral("The initial rate is shown by the red tangent line."),
                       6120, 2160, 1935, 1215);
    instantlab = label(c, QStringLiteral("instantlab"),
                       QStringLiteral("Click on the curve to show the instantaneous rate at that point in the reaction."),
                       6120, 2160, 1935, 1215);
    overtimelab = label(c, QStringLiteral("overtimelab"),
                        QStringLiteral("Click on two times to show the rate over that time interval."), 6120, 2160, 1935, 1215);
    for (Label* l : {initiallab, instantlab, overtimelab}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setContentsMargins(4, 2, 4, 2);
        setBackground(l, kGrey);
    }
    ratelab = new RateLabel();
    ratelab->setObjectName(QStringLiteral("ratelab"));
    ratelab->setFont(face());
    // Room for a rate with its concentration, four digits each, on up to six lines.
    place(ratelab, c, 6120, 3480, 2055, 1440);
    ratelab->setWordWrap(true);
    ratelab->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Picture1->setBackground(Qt::white);  // the window-background colour
    // Room round both ranges, so that the ticks at the axes' ends (0 M, 2000 minutes) stand
    // inside the frame.
    scaleWithRoom(Picture1, 0, 1, 500, 0);
    // The frame is the plot's axes: whole on the white window (plotArea), its lower edge
    // the time axis the ticks stand on. Each number stands at the value it names: the
    // concentrations beside their ticks, the times (4 minutes a unit) under theirs.
    for (int i = 0; i < 6; ++i) placeBeside(yValues[i], Picture1, 1 - 0.2 * i);
    Label1->placeNumbers(Picture1, {0, 125, 250, 375, 500});
    initialrate->setChecked(true);  // the design's selection; Form_Load runs its click

    tools = addTools(QStringLiteral("ZVinst\\ratemsmt.txt"), QStringLiteral("Rate Measurement"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    connect(initialrate, &OptionButton::click, this, &rates1::initialrate_Click);
    connect(Instantrate, &OptionButton::click, this, &rates1::Instantrate_Click);
    connect(rateovertime, &OptionButton::click, this, &rates1::rateovertime_Click);
    connect(Picture1, &PictureBox::mouseUp, this, &rates1::Picture1_MouseUp);
}

void rates1::Form_Load() {
    // The axis title is decoration: without its picture the window still measures rates.
    loadOrBlank(Image1, QStringLiteral("ZVpicts\\rates1\\h2o2.bmp"));
    initialrate_Click();
}

void rates1::drawcurve() {
    Picture1->clear();
    {
        BusyCursor busy;
        curve.compute();
    }
    PictureBox::Batch batch(*Picture1);
    const QColor ink = Picture1->penColor;
    for (int i = 0; i < ratecurve::kLastPoint; ++i)
        Picture1->line(curve.x[i], curve.concentration[i], curve.x[i + 1], curve.concentration[i + 1], ink);
    // A tick at each number: every 500 minutes, every 0.2 M.
    for (double x : {0.0, 125.0, 250.0, 375.0, 500.0}) tickAcross(Picture1, x);
    for (int k = 0; k <= 5; ++k) tickUp(Picture1, 1 - 0.2 * k);
}

void rates1::showExplanation(Label* shown) {
    for (Label* l : {initiallab, instantlab, overtimelab}) l->setVisible(l == shown);
}

void rates1::initialrate_Click() {
    drawcurve();
    Picture1->line(0, 1, 125, ratecurve::initialTangentEnd(curve), kRed);
    showExplanation(initiallab);
    ratelab->setCaption(ratecurve::initialRateText());
}

void rates1::Instantrate_Click() {
    drawcurve();
    ratelab->setCaption(QString());
    showExplanation(instantlab);
}

void rates1::rateovertime_Click() {
    drawcurve();
    ratelab->setCaption(QString());
    showExplanation(overtimelab);
}

void rates1::Picture1_MouseUp(int, int, double X, double) {
    // The room inside the frame past the last time reads as the last time; a button
    // released beyond the plot reads beyond it, as before.
    if (X > ratecurve::kLastPoint && X <= Picture1->leftX() + Picture1->spanX()) X = ratecurve::kLastPoint;
    X = ratecurve::clickX(X);
    if (Instantrate->isChecked()) {
        const float c = curve.at(X);
        rate = ratecurve::instantRate(c);
        const ratecurve::Segment s = ratecurve::tangent(X, c, rate);
        Picture1->penWidth = 2;
        Picture1->line(s.x1, s.y1, s.x2, s.y2, kRed);
        Picture1->penWidth = 1;
        ratelab->setCaption(ratecurve::instantRateText(ratecurve::clickTime(X), rate, c));
    } else if (rateovertime->isChecked()) {
        if (secondClickPending != QLatin1String("True")) {
            secondClickPending = QStringLiteral("True");
            firstTime = ratecurve::clickTime(X);
            firstConcentration = curve.at(X);
            ratelab->setCaption(QStringLiteral("Pick a second time."));
            return;
        }
        const int16_t t2 = ratecurve::clickTime(X);
        if (t2 == firstTime) return;  // no interval yet: wait for another time
        secondTime = t2;
        secondConcentration = curve.at(X);
        secondClickPending = QStringLiteral("False");
        Picture1->penWidth = 2;
        Picture1->line(firstTime / 4.0, firstConcentration, secondTime / 4.0, secondConcentration, kRed);
        Picture1->penWidth = 1;
        const float average = ratecurve::averageRate(firstTime, firstConcentration, secondTime, secondConcentration);
        ratelab->setCaption(ratecurve::averageRateText(firstTime, secondTime, average));
    }
}

} // namespace zv::reactions

#include "moc_rates1.cpp"
