// The wave-properties and vapor-pressure windows driven through their controls.
#include "matter/phases/debroglies.h"
#include "matter/phases/tests/phasefixture.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "testing/painted.h"
#include "testing/plotcheck.h"
#include "matter/phases/points.h"
#include "matter/phases/model/vapormodel.h"
#include "matter/phases/model/wavemodel.h"
#include <algorithm>
#include <QTest>

using namespace zv;
using zv::matter::debroglies;
using zv::matter::particle;
using zv::matter::points;

namespace {
// Each flask's colour: its readout's and its points'.
const QColor kLeftFlask(192, 0, 0), kRightFlask(0, 0, 255);
// The tick of the temperature axis at t degrees: on the graph's lowest row.
bool temperatureTick(const PictureBox* plot, double t) {
    const QImage& img = plot->image();
    return img.pixelColor(int(std::floor(plot->toPixel(t, 0).x() + 1e-9)), img.height() - 1) == kit::kFrameEdge;
}
// The tick of the pressure axis at p mmHg: on the graph's first column.
bool pressureTick(const PictureBox* plot, double p) {
    const QImage& img = plot->image();
    return img.pixelColor(0, int(std::floor(plot->toPixel(0, p).y() + 1e-9))) == kit::kFrameEdge;
}
}

// No particle at the start: no wavelength, but the velocity the bar stands at, 1 m/s, read
// out with its unit; the bar moves the read-out only.
TEST_F(PhaseWindowTest, WaveWindowStartsEmptyAndIgnoresTheBarWithoutAParticle) {
    debroglies* w = debroglies::show();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->e->isChecked() || w->p->isChecked() || w->n->isChecked());
    EXPECT_EQ(w->velocity->value(), 1);
    EXPECT_EQ(w->ymax->text(), "");
    EXPECT_EQ(w->wave->text(), "");
    EXPECT_EQ(w->vel->text(), " 1");
    EXPECT_EQ(w->Label5->text(), "m/s");
    // Both axes' ends have their ticks from the start, the top's before its number shows.
    for (double x : {0.0, 1.0}) EXPECT_TRUE(temperatureTick(w->plot1, x)) << x;
    for (double y : {0.0, 1.0}) EXPECT_TRUE(pressureTick(w->plot1, y)) << y;
    const QImage blank = w->plot1->image();
    w->velocity->setValue(40);
    EXPECT_EQ(w->vel->text(), " 40");
    EXPECT_EQ(w->wave->text(), "");
    EXPECT_FALSE(w->particleMass.has_value());
    EXPECT_EQ(w->plot1->image(), blank);
    // The velocity bar has 75 at its top end.
    EXPECT_EQ(w->velocity->min(), 75);
    EXPECT_EQ(w->velocity->max(), 1);
}

// The captions say the units of what they stand beside; the wavelength row at the top
// stays clear of the velocity column, and no caption is cut.
TEST_F(PhaseWindowTest, WaveWindowCaptionsAndTheirPlaces) {
    debroglies* w = debroglies::show();
    EXPECT_EQ(w->Label2->text(), "(m/s)");  // the bar runs from 1 to 75 m/s
    EXPECT_EQ(w->Label3->text(), "75 m/s");
    EXPECT_EQ(w->Label4->text(), "1 m/s");
    EXPECT_EQ(w->Label11->text(), "0 s/m");  // ends of the 1/velocity axis
    EXPECT_EQ(w->Label10->text(), "1 s/m");
    EXPECT_EQ(w->Label8->text(), "1/velocity");
    const std::vector<QLabel*> row = {w->label6, w->wave, w->Label7};
    const std::vector<QLabel*> column = {w->Label1, w->Label2, w->Label3};
    for (QLabel* a : row) {
        for (QLabel* b : row)
            if (a != b) { EXPECT_FALSE(a->geometry().intersects(b->geometry())) << a->objectName().toStdString(); }
        for (QLabel* b : column)
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << a->objectName().toStdString() << " " << b->objectName().toStdString();
    }
    for (QLabel* l : {w->label6, w->Label7, w->Label1, w->Label2, w->Label10, w->Label11})
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
    // "nm" stays right beside the wavelength it names, and both stay clear of the frame.
    EXPECT_EQ(w->Label7->y(), w->label6->y());
    EXPECT_LT(w->wave->geometry().right(), w->Label7->x());
    EXPECT_GT(w->Label7->x() - w->wave->geometry().right(), 0);
    EXPECT_LT(w->Label7->x() - w->wave->geometry().right(), 10);
    EXPECT_FALSE(w->label6->geometry().intersects(w->Frame1->geometry()));
}

namespace {
// The marks on the wave plot in a particle's colour.
std::vector<PictureBox::PlottedMark> marksOf(const debroglies* w, int particleIndex) {
    std::vector<PictureBox::PlottedMark> marks;
    for (const PictureBox::PlottedMark& m : w->plot1->plottedMarks())
        if (m.colour == particle(particleIndex).colour) marks.push_back(m);
    return marks;
}
} // namespace

// Each particle's points accumulate while it stays chosen; choosing a particle clears the plot
// and scales it for that particle, on which its point at 1 m/s is drawn afresh.
TEST_F(PhaseWindowTest, WaveWindowComputesAndPlotsForTheChosenParticle) {
    debroglies* w = debroglies::show();
    QTest::mouseClick(w->e, Qt::LeftButton);
    EXPECT_TRUE(w->e->isChecked());
    EXPECT_EQ(w->ymax->text(), "3.7e5 nm");
    w->velocity->setValue(2);
    EXPECT_EQ(w->vel->text(), " 2");
    // CODATA 2018: 6.62607015e-34 / (9.1093837015e-31 x 2) m = 363694.76 nm, cut to 8 characters.
    EXPECT_EQ(w->wave->text(), "363694.7");
    EXPECT_NEAR(w->wavelengthNm, 363694.76, 0.01);
    // A point in the electron's blue at (1/2, 363695 nm), just below the top of the plot: its
    // ring three pixels round it.
    const QColor electron = particle(0).colour, proton = particle(1).colour, neutron = particle(2).colour;
    EXPECT_TRUE(colourNear(w->plot1, 0.5, 363695, electron, 3));
    w->velocity->setValue(4);
    EXPECT_TRUE(colourNear(w->plot1, 0.25, 181847, electron, 3));
    EXPECT_TRUE(colourNear(w->plot1, 0.5, 363695, electron, 3));  // points accumulate

    // The proton: the plot cleared, on its 400 nm scale, its point at 1 m/s alone on it.
    w->p->setValue(true);
    EXPECT_EQ(w->ymax->text(), "400 nm");
    EXPECT_TRUE(marksOf(w, 0).empty());
    EXPECT_EQ(countColour(w->plot1, electron), 0);
    ASSERT_EQ(marksOf(w, 1).size(), 1u);
    EXPECT_EQ(marksOf(w, 1)[0].x, 1.0);
    w->velocity->setValue(75);
    EXPECT_EQ(w->wave->text(), "5.281982");  // m_p = 1.67262192369e-27 kg
    w->velocity->setValue(2);
    EXPECT_EQ(w->wave->text(), "198.0743");
    EXPECT_TRUE(colourNear(w->plot1, 0.5, 198.0743, proton, 2));
    // The neutron: the proton's points go with the clear.
    w->n->setValue(true);
    w->velocity->setValue(75);
    EXPECT_EQ(w->wave->text(), "5.274712");  // the neutron is the heavier: a shorter wave
    EXPECT_TRUE(colourNear(w->plot1, 1.0 / 75, 5.29, neutron, 2));
    EXPECT_TRUE(marksOf(w, 1).empty());
    EXPECT_EQ(countColour(w->plot1, proton), 0);
    flush();
    for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
    snapshot(w, QStringLiteral("debroglies-neutron"));
}

// Each particle's points in one mark of its own, the one its sample beside its option shows.
TEST_F(PhaseWindowTest, WaveWindowEachParticleInTheMarkItsOptionShows) {
    debroglies* w = debroglies::show();
    OptionButton* options[] = {w->e, w->p, w->n};
    const MarkShape expected[] = {MarkShape::Ring, MarkShape::PlusLine, MarkShape::CrossLine};
    for (int i = 0; i < 3; ++i) {
        const MarkSample* s = w->sample[size_t(i)];
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->shape(), expected[i]) << i;
        EXPECT_EQ(s->colour(), particle(i).colour) << i;
        // After its option, on its row, inside the frame, clear of the option.
        EXPECT_EQ(s->parentWidget(), w->Frame1);
        EXPECT_GT(s->x(), options[i]->geometry().right()) << i;
        EXPECT_EQ(s->y() + s->height() / 2, options[i]->y() + options[i]->height() / 2) << i;
        EXPECT_LE(s->geometry().right(), w->Frame1->width() - 1) << i;
        // The caption whole in its narrower option.
        EXPECT_LE(options[i]->fontMetrics().horizontalAdvance(options[i]->text()) + 20, options[i]->width()) << i;
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        options[i]->setValue(true);
        for (int v : {2, 5, 30, 75}) w->velocity->setValue(v);
        const std::vector<PictureBox::PlottedMark> own = marksOf(w, i);
        EXPECT_EQ(own.size(), w->plot1->plottedMarks().size());  // its points alone
        int marks = 0;
        for (const PictureBox::PlottedMark& m : own)
            if (!isEdgeTriangle(m.shape)) {
                EXPECT_EQ(m.shape, expected[i]) << m.x;
                ++marks;
            }
        EXPECT_GT(marks, 0);
        flush();
        for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
    }
    snapshot(w, QStringLiteral("debroglies-marks"));
}

// A particle's choice clears the plot and shows the wavelength at 1 m/s with its point,
// whether the bar stood at 1 or moved back to it; choosing the particle already chosen
// clears its points the same way.
TEST_F(PhaseWindowTest, WaveWindowParticleChoiceShowsItsPointAtOneMetrePerSecond) {
    debroglies* w = debroglies::show();
    // The proton's at 1 m/s: h / (1.67262192369e-27 kg x 1 m/s) = 396.1487 nm, under its 400 nm top.
    const double protonAtOne = 6.62607015e-34 / 1.67262192369e-27 * 1e9;
    // At the start the bar stands at 1 already: the choice computes and draws all the same.
    w->p->setValue(true);
    EXPECT_EQ(w->vel->text(), " 1");
    EXPECT_EQ(w->wave->text(), "396.1487");
    ASSERT_EQ(marksOf(w, 1).size(), 1u);
    EXPECT_EQ(marksOf(w, 1)[0].x, 1.0);
    EXPECT_NEAR(marksOf(w, 1)[0].y, protonAtOne, 1e-9);
    EXPECT_TRUE(colourNear(w->plot1, 1, protonAtOne, particle(1).colour, 2));

    // The electron while the bar stands at 30: back to 1 m/s, its point the edge triangle
    // over 1 s/m (727389.5 nm is above its 3.7e5 nm top); the proton's points are gone.
    w->velocity->setValue(30);
    EXPECT_EQ(marksOf(w, 1).size(), 2u);
    w->e->setValue(true);
    EXPECT_EQ(w->velocity->value(), 1);
    EXPECT_EQ(w->vel->text(), " 1");
    EXPECT_EQ(w->wave->text(), "727389.5");
    ASSERT_EQ(marksOf(w, 0).size(), 1u);
    EXPECT_EQ(marksOf(w, 0)[0].x, 1.0);
    EXPECT_EQ(marksOf(w, 0)[0].shape, MarkShape::Above);
    EXPECT_TRUE(marksOf(w, 1).empty());

    // The same particle again: its points cleared, the 1 m/s one drawn afresh, alone.
    w->velocity->setValue(2);
    w->velocity->setValue(5);
    EXPECT_EQ(marksOf(w, 0).size(), 3u);
    w->e_Click();
    ASSERT_EQ(marksOf(w, 0).size(), 1u);
    EXPECT_EQ(marksOf(w, 0)[0].x, 1.0);
    EXPECT_EQ(w->wave->text(), "727389.5");
    w->e_Click();  // at 1 m/s already
    EXPECT_EQ(marksOf(w, 0).size(), 1u);
    EXPECT_EQ(w->plot1->plottedMarks().size(), 1u);
}

// Each particle's bar swept a metre a second at a time from 1 to 75 m/s and back to 1, as a
// student drags it: the points of speeds close together crowd near 0 s/m, and the kit spaces
// their marks along the particle's line; the plot check finds nothing on any scale.
TEST_F(PhaseWindowTest, WaveWindowSweptToAndFroOnEachScaleHasItsMarksSpaced) {
    debroglies* w = debroglies::show();
    OptionButton* options[] = {w->e, w->p, w->n};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        options[i]->setValue(true);
        for (int v = 1; v <= 75; ++v) w->velocity->setValue(v);
        for (int v = 75; v >= 1; --v) w->velocity->setValue(v);
        const std::vector<PictureBox::PlottedMark> own = marksOf(w, i);
        EXPECT_GE(own.size(), 5u);
        for (size_t a = 0; a < own.size(); ++a)
            for (size_t b = a + 1; b < own.size(); ++b) {
                if (isEdgeTriangle(own[a].shape) != isEdgeTriangle(own[b].shape)) continue;
                const QPoint d = own[a].middle - own[b].middle;
                EXPECT_GE(std::max(std::abs(d.x()), std::abs(d.y())), kMarkSpacing) << own[a].x << " and " << own[b].x;
            }
        flush();
        for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();
    }
    snapshot(w, QStringLiteral("debroglies-swept"));
}

// The electron's point at 1 m/s, 727389.5 nm, lies above the plot's 3.7e5 nm top: it shows as
// a triangle on the top edge over 1 s/m, pointing up to where it lies, drawn whole.
TEST_F(PhaseWindowTest, WaveWindowShowsAPointAboveItsTopOnTheEdge) {
    debroglies* w = debroglies::show();
    w->e->setValue(true);
    w->velocity->setValue(2);
    w->velocity->setValue(1);
    EXPECT_EQ(w->wave->text(), "727389.5");
    const auto& marks = w->plot1->plottedMarks();
    const auto at1 = std::find_if(marks.begin(), marks.end(), [](const PictureBox::PlottedMark& m) { return m.x == 1.0; });
    ASSERT_NE(at1, marks.end());
    const PictureBox::PlottedMark& last = *at1;
    EXPECT_EQ(last.shape, MarkShape::Above);
    const QImage& img = w->plot1->image();
    const int column = int(std::floor(w->plot1->toPixel(1, 0).x()));
    // The tip on the second row, a clear row between it and the frame.
    EXPECT_EQ(img.pixelColor(column, 0), w->plot1->background());
    EXPECT_EQ(img.pixelColor(column, 1), particle(0).colour);
    EXPECT_EQ(img.pixelColor(column - kMarkReach, 2 * kMarkReach + 1), particle(0).colour);  // its base
    EXPECT_EQ(img.pixelColor(column + kMarkReach, 2 * kMarkReach + 1), particle(0).colour);
    EXPECT_LT(column + kMarkReach, img.width());
    snapshot(w, QStringLiteral("debroglies-above"));
}

TEST_F(PhaseWindowTest, VaporWindowOpensWithWaterLeftMethanolRightAtOneDegree) {
    points* w = points::show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lab[0]->text(), "Water");
    EXPECT_EQ(w->lab[1]->text(), "Methanol");
    EXPECT_EQ(w->HScroll1->value(), 274);
    EXPECT_EQ(w->temp->text(), " 1 \u00b0C");
    EXPECT_EQ(w->visualize->text(), "Visualize");
    EXPECT_TRUE(w->pressureplot->isVisible());
    EXPECT_FALSE(w->Picture3->isVisible());
    EXPECT_FALSE(w->play->isVisible());
    EXPECT_FALSE(w->visdirect->isVisible());
    EXPECT_EQ(w->flask, 1);
    EXPECT_EQ(w->prlab1->text(), zv::matter::pressureText(zv::matter::vaporPressureAtm(40700, 373, 274)));
    EXPECT_EQ(w->prlab1->text(), " 6.628 mmHg");
    // The axis marks, and the points at 0 and 1 degree.
    EXPECT_TRUE(temperatureTick(w->pressureplot, 50));
    EXPECT_TRUE(colourNear(w->pressureplot, 1, 0.00660 * 760, kLeftFlask, 2));
    EXPECT_TRUE(colourNear(w->pressureplot, 0, 0.0395 * 760, kRightFlask, 3));
}

TEST_F(PhaseWindowTest, VaporWindowPressuresFramesAndPoints) {
    points* w = points::show();
    w->HScroll1->setValue(373);
    EXPECT_EQ(w->temp->text(), " 100 \u00b0C");
    EXPECT_EQ(w->prlab1->text(), " 760.0 mmHg");
    EXPECT_EQ(w->prlab2->text(), " 2489. mmHg");
    EXPECT_EQ(w->vaporPressure[1], 1.0000005f);
    EXPECT_EQ(w->MMControl1->from(), 18);
    EXPECT_EQ(w->MMControl1->to(), 18);
    EXPECT_EQ(w->MMControl2->to(), 60);
    EXPECT_TRUE(colourNear(w->pressureplot, 100, 760, kLeftFlask, 3));

    // A new liquid in the left flask: back to 0 degrees, graph cleared, both replotted.
    w->leftItems[2]->trigger();  // acetic acid
    EXPECT_EQ(w->lab[0]->text(), "Acetic Acid");
    EXPECT_EQ(w->lab[1]->text(), "Methanol");
    EXPECT_EQ(w->flask, 1);
    EXPECT_EQ(w->HScroll1->value(), 273);
    EXPECT_EQ(w->prlab1->text(), " 3.451 mmHg");
    EXPECT_EQ(w->MMControl1->to(), 0);
    EXPECT_FALSE(colourNear(w->pressureplot, 100, 760, kLeftFlask, 3));
    // The clear took the axis marks; they stand again at every number, drawn once each.
    for (int t = 10; t <= 90; t += 10) EXPECT_TRUE(temperatureTick(w->pressureplot, t)) << t;
    for (int p = 0; p <= 2000; p += 500) EXPECT_TRUE(pressureTick(w->pressureplot, p)) << p;
    EXPECT_EQ(w->pressureplot->ticks().size(), 14u);
    w->HScroll1->setValue(373);
    EXPECT_EQ(w->prlab1->text(), " 412.6 mmHg");
    EXPECT_EQ(w->MMControl1->to(), 10);

    w->rightItems[4]->trigger();  // benzene on the right
    EXPECT_EQ(w->flask, 2);
    EXPECT_EQ(w->lab[1]->text(), "Benzene");
    w->HScroll1->setValue(353);
    EXPECT_EQ(w->prlab2->text(), " 759.9 mmHg");
    EXPECT_EQ(w->MMControl2->to(), 18);
    // The same liquid in both flasks puts the points on top of each other.
    w->leftItems[4]->trigger();
    w->HScroll1->setValue(353);
    EXPECT_EQ(w->prlab1->text(), w->prlab2->text());
}

TEST_F(PhaseWindowTest, VaporWindowMovieModeAndBack) {
    points* w = points::show();
    w->HScroll1->setValue(300);
    QTest::mouseClick(w->visualize, Qt::LeftButton);
    EXPECT_EQ(w->visualize->text(), "Return");
    EXPECT_TRUE(w->Picture3->isVisible());
    EXPECT_TRUE(w->play->isVisible());
    EXPECT_TRUE(w->visdirect->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->pressureplot, w->plotaxes, w->HScroll1, w->temp,
                                                           w->Picture1, w->Picture2, w->Image1, w->Label1, w->Label8})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(w->prlab1->isVisible());
    EXPECT_TRUE(w->lab[1]->isVisible());
    // The readouts are not covered by the molecular movie.
    EXPECT_FALSE(w->Picture3->geometry().intersects(w->prlab2->geometry()));
    EXPECT_FALSE(w->Picture3->geometry().intersects(w->lab[0]->geometry()));

    QTest::mouseClick(w->play, Qt::LeftButton);
    EXPECT_EQ(w->play->text(), "Stop");
    EXPECT_EQ(w->MMControl3->from(), 1);
    w->play_Click();
    EXPECT_EQ(w->play->text(), "Play");
    w->play_Click();
    w->MMControl3_Done();
    EXPECT_EQ(w->play->text(), "Play");

    w->visualize_Click();
    EXPECT_EQ(w->visualize->text(), "Visualize");
    EXPECT_EQ(w->HScroll1->value(), 273);  // from 300 back to 273
    EXPECT_TRUE(w->pressureplot->isVisible());
    EXPECT_FALSE(w->Picture3->isVisible());
    w->visualize_Click();
    w->visualize_Click();
    EXPECT_EQ(w->HScroll1->value(), 274);  // at 273 it moves to 274
    EXPECT_EQ(w->temp->text(), " 1 \u00b0C");
}

TEST_F(PhaseWindowTest, VaporWindowTemperatureNumbersStandUnderTheGraph) {
    points* w = points::show();
    // Something is printed under the 50-degree mark, nothing at the far right.
    const QImage& img = w->plotaxes->image();
    auto inkIn = [&](double x0, double x1) {
        const int a = int(w->plotaxes->toPixel(x0, 0).x()), b = int(w->plotaxes->toPixel(x1, 0).x());
        for (int x = a; x < b; ++x)
            for (int y = 0; y < img.height(); ++y)
                if (QColor(img.pixel(x, y)).lightness() < 100) return true;
        return false;
    };
    EXPECT_TRUE(inkIn(46, 52));
    EXPECT_TRUE(inkIn(86, 92));
    EXPECT_FALSE(inkIn(96, 100));
}

// Through the whole bar, each flask's curve is a line through a point at every degree, its
// marks spaced along it (a degree is some 3 pixels), each drawn whole where it belongs (those
// at 0 and 100 degrees and near 0 mmHg included); methanol's run above the top shows one
// triangle on the top edge where it leaves the graph and one at its last point; and each
// temperature number is centred under its value, each pressure number beside its value.
TEST_F(PhaseWindowTest, VaporGraphShowsWholePointsUnderTrueNumbers) {
    points* w = points::show();
    for (int t = 273; t <= 373; ++t) w->HScroll1->setValue(t);
    const auto& marks = w->pressureplot->plottedMarks();
    // Up to the 2000 mmHg top each mark where it belongs; past the picture's top, the edge's
    // triangle (between them, the margin, a point is moved in whole).
    const double pictureTop = w->pressureplot->topY();
    int above = 0, left = 0, right = 0;
    for (const PictureBox::PlottedMark& m : marks) {
        (m.colour == kLeftFlask ? left : right) += !isEdgeTriangle(m.shape);
        if (m.y > pictureTop) {
            ++above;
            EXPECT_EQ(m.shape, MarkShape::Above) << m.x;
        }
        if (m.y > 2000) continue;
        const QPointF px = w->pressureplot->toPixel(m.x, m.y);
        EXPECT_EQ(m.middle, QPoint(int(std::floor(px.x())), int(std::floor(px.y())))) << m.x << " " << m.y;
    }
    // Some 300 pixels across, a mark every 9 at the most: a few tens a curve, the points at
    // 100 degrees (the latest, and the line's end) among them where they lie on the graph.
    EXPECT_GE(left, 20);
    EXPECT_LE(left, 40);
    EXPECT_GE(right, 20);
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [](const auto& m) { return m.colour == kLeftFlask && m.x == 100; }));
    EXPECT_EQ(above, 2);  // methanol past 2000 mmHg from 91 degrees: where it leaves, where it ends
    for (const ReadingFault& f : plotFaults(w)) ADD_FAILURE() << describe(f).toStdString();

    const QImage& img = w->plotaxes->image();
    for (int t = 10; t <= 90; t += 10) {
        // The ink within 12 px of the value's column (the numbers stand 33 px apart).
        const double x = onWindow(w->pressureplot, t, 0).x() - onWindow(w->plotaxes, 0, 0).x() +
                         w->plotaxes->toPixel(0, 0).x();
        int left = img.width(), right = -1;
        for (int px = std::max(0, int(x) - 12); px <= std::min(img.width() - 1, int(x) + 12); ++px)
            for (int y = 0; y < img.height(); ++y)
                if (QColor(img.pixel(px, y)).lightness() < 100) left = std::min(left, px), right = std::max(right, px);
        ASSERT_GE(right, left) << t;
        EXPECT_NEAR((left + right + 1) / 2.0, x, 1.5) << t;
    }
    struct Case { const QLabel* number; double torr; };
    const Case cases[] = {{w->Label4, 2000}, {w->Label5, 1500}, {w->Label6, 1000}, {w->Label7, 500}, {w->Label8, 0}};
    for (const Case& c : cases) {
        const QRectF area = areaOnWindow(c.number);
        const double y = onWindow(w->pressureplot, 0, c.torr).y();
        EXPECT_TRUE(y >= area.top() && y <= area.bottom()) << c.torr;
    }
}

// Each flask's points are the kit's marks in the colour of its readout, each flask in one
// series shape at every point (the left flask's +, the right one's x), every one showing
// where the two run together; a pressure above the graph's top shows as a
// triangle at the top edge, over its temperature, pointing up to where it lies. The pressure
// axis names the readouts' unit, and the temperature axis' unit is written in the face of
// its title.
TEST_F(PhaseWindowTest, VaporPointsAreTheFlasksMarksAndAPointAboveTheTopIsShown) {
    points* w = points::show();
    ASSERT_FALSE(w->pressureplot->plottedMarks().empty());
    for (const PictureBox::PlottedMark& m : w->pressureplot->plottedMarks()) {
        EXPECT_TRUE(m.colour == kLeftFlask || m.colour == kRightFlask);
        // The flask's own mark at every point, and three fifths of it shows.
        EXPECT_EQ(m.shape, m.colour == kLeftFlask ? seriesShape(0) : seriesShape(1));
        const auto [shown, of] = markShowing(w->pressureplot, m);
        EXPECT_GE(5 * shown, 3 * of) << m.x << ", " << m.y << ": " << shown << " of " << of;
    }
    EXPECT_EQ(w->prlab1->palette().color(QPalette::WindowText), kLeftFlask);
    EXPECT_EQ(w->prlab2->palette().color(QPalette::WindowText), kRightFlask);
    // Methanol at 100 degrees: 2489 mmHg, above the 2000 mmHg top.
    w->HScroll1->setValue(373);
    EXPECT_TRUE(w->prlab2->caption().startsWith(" 2489."));
    const QImage& img = w->pressureplot->image();
    const int column = int(w->pressureplot->toPixel(100, 0).x());
    EXPECT_NE(img.pixelColor(column, 0), kRightFlask);          // a clear row under the frame
    EXPECT_EQ(img.pixelColor(column, 1), kRightFlask);          // the tip on the second row
    EXPECT_EQ(img.pixelColor(column - 3, 7), kRightFlask);      // its base 7 pixels wide
    EXPECT_EQ(img.pixelColor(column + 3, 7), kRightFlask);
    EXPECT_NE(img.pixelColor(column - 3, 1), kRightFlask);
    const auto& marks = w->pressureplot->plottedMarks();
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [](const PictureBox::PlottedMark& m) {
        return m.x == 100 && m.colour == kRightFlask && m.shape == MarkShape::Above;
    }));
    // Water's point at 100 degrees, 760 mmHg, is a disc where it belongs.
    const QPointF water = w->pressureplot->toPixel(100, 760);
    EXPECT_EQ(img.pixelColor(int(water.x()), int(water.y())), kLeftFlask);
    snapshot(w, QStringLiteral("points-hundred"));

    EXPECT_EQ(w->Label9->text(), "mmHg");
    EXPECT_TRUE(w->prlab1->caption().endsWith(" mmHg"));
    EXPECT_EQ(w->Image1->text(), QStringLiteral("\u00b0C"));
    EXPECT_EQ(w->Image1->font(), w->Label1->font());
}

// At low temperatures the two flasks' pressures lie a pixel or two apart on the graph (water
// at 1 degree 4.9 mmHg, methanol 30 mmHg: 2000 mmHg take some 130 pixels), and the same
// liquid in both flasks puts the points on one spot: each point, in its flask's mark or the
// other one that leaves the other flask's showing, keeps three fifths of its pixels in its
// colour, whichever liquids and temperature.
TEST_F(PhaseWindowTest, VaporFlasksPointsBothShowWhereTheyMeet) {
    points* w = points::show();
    struct Case { int left, right, kelvin; };
    const Case cases[] = {{3, 0, 274}, {3, 0, 283}, {3, 3, 273}, {3, 3, 330}, {1, 4, 290}, {2, 2, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right << " " << c.kelvin);
        w->leftItems[size_t(c.left)]->trigger();
        w->rightItems[size_t(c.right)]->trigger();
        w->HScroll1->setValue(c.kelvin);
        // The points just computed, each marked in its flask's colour.
        for (const QColor& colour : {kLeftFlask, kRightFlask}) {
            const auto& marks = w->pressureplot->plottedMarks();
            const auto m = std::find_if(marks.begin(), marks.end(), [&](const PictureBox::PlottedMark& m) {
                return m.colour == colour && m.x == c.kelvin - 273;
            });
            ASSERT_NE(m, marks.end()) << colour.name().toStdString();
            const auto [shown, of] = markShowing(w->pressureplot, *m);
            EXPECT_GE(5 * shown, 3 * of) << shown << " of " << of;
        }
    }
    w->leftItems[3]->trigger();
    w->rightItems[3]->trigger();
    snapshot(w, QStringLiteral("points-same-liquid"));
}

// Both pressure readouts read on the window's grey (measured on the painted label).
TEST_F(PhaseWindowTest, VaporWindowReadoutsReadOnTheWindow) {
    points* w = points::show();
    for (int t : {274, 373}) {
        w->HScroll1->setValue(t);
        EXPECT_GE(zv::painted::ownContrast(w->prlab1, 0), 4.5) << t;
        EXPECT_GE(zv::painted::ownContrast(w->prlab2, 0), 4.5) << t;
    }
}

// The coloured particle captions read on the frame's grey (measured on their text area).
TEST_F(PhaseWindowTest, WaveWindowParticleCaptionsRead) {
    debroglies* w = debroglies::show();
    for (OptionButton* o : {w->e, w->p, w->n}) {
        EXPECT_GE(zv::painted::inkContrast(o->grab().toImage(), zv::painted::textArea(o, o)), 4.5) << o->text().toStdString();
    }
}
