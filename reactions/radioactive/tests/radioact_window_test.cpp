// The decay window driven headless: its opening state, the two advance buttons, an
// isotope change, both clips kept on one frame, the count's stop at 32767, a missing
// clip, and the clips' own frames counted against the geometry they were drawn with.
#include "tools/clipgen/clipgeometry.h"
#include "core/datapaths.h"
#include "platform/form.h"
#include "platform/movie.h"
#include "reactions/radioactive/radioact.h"
#include "platform/plotmarks.h"
#include "testing/axisreading.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::reactions;

namespace zv::reactions { void registerRadioactive(); }

namespace {

struct RadioactWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerRadioactive); }
    // Both clips on `frame`, and the pictures they show are that frame's.
    static void expectFrame(radioact* w, int frame) {
        EXPECT_EQ(w->MMControl1->position(), frame);
        EXPECT_EQ(w->MMControl2->position(), frame);
        EXPECT_FALSE(w->Picture2->picture().isNull());
        EXPECT_FALSE(w->Picture3->picture().isNull());
    }
    // Whether the plot shows the solid mark of the point of `step` steps at fraction decayed
    // y: dark ink at the mark's middle and at the ends of its reach across.
    static bool dotAt(radioact* w, double step, double y) {
        const QPoint middle = w->Picture1->toPixel(step, y).toPoint();
        for (int dx : {-kMarkReach + 1, 0, kMarkReach - 1})
            if (!w->Picture1->image().rect().contains(middle + QPoint(dx, 0)) ||
                w->Picture1->image().pixelColor(middle + QPoint(dx, 0)).red() >= 100)
                return false;
        return true;
    }
};

TEST_F(RadioactWindowTest, OpensWithTwentyKilogramsOfUranium238) {
    auto* w = radioact::show();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(msgs.empty());
    EXPECT_TRUE(w->uranium->value());
    EXPECT_EQ(w->model.halfLife, 4.47e9);
    EXPECT_EQ(w->timegone->caption(), " 0 billion years");
    EXPECT_EQ(w->answer->caption(), " 20 kg");
    EXPECT_TRUE(w->MMControl1->isOpen());
    EXPECT_TRUE(w->MMControl2->isOpen());
    expectFrame(w, 0);
    EXPECT_TRUE(dotAt(w, 0, 0));
    for (QLabel* img : {w->Image4, w->Image1, w->Image3, w->Image2}) EXPECT_FALSE(img->pixmap().isNull());
    // Each option stands level with its symbol and just left of it.
    const std::pair<OptionButton*, QLabel*> pairs[] = {
        {w->uranium, w->Image4}, {w->radon, w->Image1}, {w->hydrogen, w->Image3}, {w->Carbon, w->Image2}};
    for (const auto& [option, symbol] : pairs) {
        EXPECT_LE(std::abs(option->geometry().center().y() - symbol->geometry().center().y()), 1) << option->objectName().toStdString();
        EXPECT_LE(option->geometry().right(), symbol->geometry().left());
        EXPECT_LE(symbol->geometry().left() - option->geometry().right(), 8);
    }
    EXPECT_EQ(w->Label15->caption(), "20");
    EXPECT_EQ(w->Label10->caption(), "billion years");
}

TEST_F(RadioactWindowTest, AdvancesMoveTimeAmountPlotAndBothClips) {
    auto* w = radioact::show();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->bigjump, Qt::LeftButton);  // 10^9 years of U-238
    EXPECT_EQ(w->timegone->caption(), " 1 billion years");
    EXPECT_EQ(w->answer->caption(), " 17.1 kg");  // 17.127
    expectFrame(w, 7);
    EXPECT_TRUE(dotAt(w, 5, 1 - 17.127 / 20));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->timegone->caption(), " 1.2 billion years");
    EXPECT_EQ(w->model.steps, 6);
    expectFrame(w, 8);  // 20 exp(-ln 2 x 1.2 / 4.47) = 16.62 kg: 50 x 0.169 = 8.45
    // The latest point marked, a line back through the one before, 2 pixels off: too near for
    // a mark of its own, the curve keeps it.
    EXPECT_TRUE(dotAt(w, 6, 1 - 16.62 / 20));
    const QPointF before = w->Picture1->toPixel(5, 1 - 17.127 / 20);
    EXPECT_LT(w->Picture1->image().pixelColor(int(before.x()), int(before.y())).lightness(), 100) << "the curve goes on";

    // K-40 for 4 billion years: 4 / 1.248 = 3.205 half-lives, 20 x 2^-3.205 = 2.1687 kg.
    QTest::mouseClick(w->Carbon, Qt::LeftButton);
    for (int i = 0; i < 4; ++i) QTest::mouseClick(w->bigjump, Qt::LeftButton);
    EXPECT_EQ(w->answer->caption(), " 2.16 kg");
    expectFrame(w, 44);

    // U-235 (0.704 billion years): 26 steps leave 20 x 2^(-5.2 / 0.704) = 0.1195 kg, the
    // 27th takes it to 0.0982 kg, below 0.1 kg into exponent form.
    QTest::mouseClick(w->radon, Qt::LeftButton);
    for (int i = 0; i < 5; ++i) QTest::mouseClick(w->bigjump, Qt::LeftButton);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->answer->caption(), " .119 kg");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->timegone->caption(), " 5.4 billion years");
    EXPECT_EQ(w->answer->caption(), " 9.81E-02 kg");
    expectFrame(w, 49);
}

TEST_F(RadioactWindowTest, IsotopeChangeStartsANewSampleAndKeepsTheAxis) {
    auto* w = radioact::show();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 3; ++i) QTest::mouseClick(w->bigjump, Qt::LeftButton);
    ASSERT_TRUE(dotAt(w, 15, w->model.dotY()));
    w->Label15->setCaption(QStringLiteral("4"));  // whatever the axis says, a change keeps it
    QTest::mouseClick(w->hydrogen, Qt::LeftButton);
    EXPECT_EQ(w->model.halfLife, 1.41e10);
    EXPECT_EQ(w->model.steps, 0);
    EXPECT_EQ(w->timegone->caption(), " 0 billion years");
    EXPECT_EQ(w->answer->caption(), " 20 kg");
    expectFrame(w, 0);
    EXPECT_FALSE(dotAt(w, 15, 1 - std::exp(-std::log(2.0) * 3 / 4.47))) << "the old sample's dots are cleared";
    EXPECT_TRUE(dotAt(w, 0, 0));
    EXPECT_EQ(w->Label15->caption(), "4");
    EXPECT_EQ(w->Label10->caption(), "billion years");
    // Uranium-238 puts the axis end back.
    QTest::mouseClick(w->uranium, Qt::LeftButton);
    EXPECT_EQ(w->Label15->caption(), "20");
}

// Whether the ring of a dot around (x, y), `radius` steps across, lies whole inside the plot:
// its leftmost, rightmost, top and bottom points are inside the picture and inked.
static bool wholeRing(const PictureBox* p, double x, double y, double radius) {
    const double dy = radius * p->spanY() / p->spanX() * p->innerWidth() / p->innerHeight();
    for (const QPointF& at : {QPointF(x - radius, y), QPointF(x + radius, y), QPointF(x, y - dy), QPointF(x, y + dy)}) {
        const QPoint px = p->toPixel(at.x(), at.y()).toPoint();
        bool inked = false;
        for (int ex = -1; ex <= 1; ++ex)
            for (int ey = -1; ey <= 1; ++ey) {
                const QPoint q = px + QPoint(ex, ey);
                if (!p->image().rect().contains(q)) return false;
                inked = inked || p->image().pixelColor(q).red() < 100;
            }
        if (!inked) return false;
    }
    return true;
}

TEST_F(RadioactWindowTest, DotsOnTheFrameStayWholeAndTextsRead) {
    auto* w = radioact::show();
    ASSERT_NE(w, nullptr);
    // The first dot sits in the top left corner (no time, nothing decayed), the hundredth on
    // the right edge (20 billion years); both are drawn whole inside the frame.
    EXPECT_TRUE(wholeRing(w->Picture1, 0, 0, 1.6));
    // The axes stand at their zeros, inside the frame: the first dot (time 0) is centred on
    // the kilogram axis, and the time axis runs along 0 kg (all decayed) to 20 billion years.
    const QImage plot = w->Picture1->image();
    // A one-pixel line fills the pixel whose edge is the last at or before its place.
    auto cell = [w](double x, double y) {
        const QPointF at = w->Picture1->toPixel(x, y);
        return QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
    };
    const QPoint origin = cell(0, 1), end = cell(100, 0);
    EXPECT_GT(origin.x(), 0);
    EXPECT_LT(origin.y(), plot.height() - 1);
    for (int y = end.y() + 4; y <= origin.y(); y += 10) EXPECT_EQ(QColor(plot.pixel(origin.x(), y)), QColor(Qt::black)) << y;
    for (int x = origin.x(); x <= end.x(); x += 10) EXPECT_EQ(QColor(plot.pixel(x, origin.y())), QColor(Qt::black)) << x;
    for (int i = 0; i < 20; ++i) QTest::mouseClick(w->bigjump, Qt::LeftButton);
    ASSERT_EQ(w->model.steps, 100);
    EXPECT_TRUE(wholeRing(w->Picture1, 100, w->model.dotY(), 1.6));
    EXPECT_EQ(w->Label10->caption(), "billion years");
    // Every caption, and the red isotope symbols on white, read at 4.5:1 or more.
    const auto faint = painted::faintTexts(w);
    EXPECT_TRUE(faint.empty()) << painted::describe(faint);
    for (QLabel* symbol : {w->Image4, w->Image1, w->Image3, w->Image2}) {
        const QImage img = symbol->pixmap().toImage();
        EXPECT_GE(painted::inkContrast(img, img.rect()), 4.5) << symbol->objectName().toStdString();
    }
    snapshot(w, QStringLiteral("radioact-100steps"));
    // A tick at each number of both axes, under the dots of both ends, and again on the
    // axes a new isotope draws.
    painted::expectTickAtEveryNumber(w->Picture1);
    QTest::mouseClick(w->radon, Qt::LeftButton);
    painted::expectTickAtEveryNumber(w->Picture1);
}

TEST_F(RadioactWindowTest, StepCountStopsAt32767) {
    auto* w = radioact::show();
    ASSERT_NE(w, nullptr);
    w->model.advance(32765);
    w->bigjump_Click();
    EXPECT_EQ(w->model.steps, 32767);
    w->Command1_Click();
    EXPECT_EQ(w->model.steps, 32767);
    EXPECT_EQ(w->timegone->caption(), " 6553.4 billion years");
    EXPECT_EQ(w->answer->caption(), " 0 kg");
    expectFrame(w, 50);
    // Far beyond the plot's 100 steps the point does not vanish: it shows as a triangle on
    // the right edge, pointing out, level with its decayed fraction; the plot between the
    // start's mark and that edge stays clear.
    ASSERT_FALSE(w->Picture1->plottedMarks().empty());
    const PictureBox::PlottedMark& last = w->Picture1->plottedMarks().back();
    EXPECT_EQ(last.shape, MarkShape::Right);
    EXPECT_NEAR(last.middle.y() + 0.5, w->Picture1->toPixel(0, w->model.dotY()).y(), 1);
    int ink = 0;
    for (double x = 3; x < 95; x += 0.5)
        for (double y = 0.02; y < 1; y += 0.02) ink += w->Picture1->colorAt(x, y).red() < 100;
    EXPECT_EQ(ink, 0);
}

TEST_F(RadioactWindowTest, ExitReturnsToTheMenu) {
    auto* w = radioact::show();
    ASSERT_NE(w, nullptr);
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(radioact::existing(), nullptr);
}

TEST_F(RadioactWindowTest, AMissingClipIsNamedAndTheWindowWorksOn) {
    // A data folder without the isotope clip: the window names it, leaves its box blank
    // and goes on with the products clip.
    DataFolder data;
    ASSERT_TRUE(data.copy({QStringLiteral("movies/radioex.avi")}));
    for (const auto& iso : kIsotopes) ASSERT_TRUE(data.copy({QString::fromLatin1(iso.picture).replace('\\', '/')}));
    auto* w = data.with([] { return radioact::show(); });
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains(QStringLiteral("radiosh.avi"))) << msgs[0].text.toStdString();
    EXPECT_FALSE(w->MMControl2->isOpen());
    EXPECT_TRUE(w->Picture3->picture().isNull());
    QTest::mouseClick(w->bigjump, Qt::LeftButton);
    EXPECT_EQ(w->answer->caption(), " 17.1 kg");
    EXPECT_EQ(w->MMControl1->position(), 7);
    EXPECT_EQ(msgs.size(), 1u);
}

// Counts the nuclei on a clip's grid places: a place holds one when the 3 x 3 pixels
// around its centre have the nucleus's colour.
template <class IsNucleus>
int countNuclei(const QImage& f, double (*x)(int), double (*y)(int), IsNucleus isNucleus) {
    int n = 0;
    for (int i = 0; i < clipgeom::kRadioNuclei; ++i) {
        int r = 0, g = 0, b = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = f.pixelColor(int(std::lround(x(i))) + dx, int(std::lround(y(i))) + dy);
                r += c.red(), g += c.green(), b += c.blue();
            }
        n += isNucleus(r / 9, g / 9, b / 9);
    }
    return n;
}

TEST(DecayClips, NucleiLeaveTheIsotopeAndGatherAsProducts) {
    MovieControl parents, products;
    QString why;
    ASSERT_TRUE(parents.openPath(dataPath(QStringLiteral("movies\\radiosh.avi")), &why)) << why.toStdString();
    ASSERT_TRUE(products.openPath(dataPath(QStringLiteral("movies\\radioex.avi")), &why)) << why.toStdString();
    ASSERT_EQ(parents.length(), clipgeom::kRadioFrames);
    ASSERT_EQ(products.length(), clipgeom::kRadioFrames);
    const auto red = [](int r, int g, int b) { return r - b > 100 && g < 140; };
    const auto slate = [](int r, int, int b) { return b - r > 40 && r < 150; };
    for (int k = 0; k < clipgeom::kRadioFrames; ++k) {
        SCOPED_TRACE(k);
        const QImage p = parents.frame(k).copy();
        const QImage q = products.frame(k).copy();
        ASSERT_EQ(p.size(), QSize(clipgeom::kRadioShWidth, clipgeom::kRadioShHeight));
        ASSERT_EQ(q.size(), QSize(clipgeom::kRadioExWidth, clipgeom::kRadioExHeight));
        // Frame k stands for k / 50 of the sample decayed.
        const int decayed = int(std::lround(clipgeom::kRadioNuclei * k / 50.0));
        EXPECT_EQ(countNuclei(p, clipgeom::radioParentX, clipgeom::radioParentY, red),
                  clipgeom::kRadioNuclei - decayed);
        EXPECT_EQ(countNuclei(q, clipgeom::radioProductX, clipgeom::radioProductY, slate), decayed);
    }
}

} // namespace
