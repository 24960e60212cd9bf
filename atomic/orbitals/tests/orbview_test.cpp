// Orbital shapes: the picture of each box, the axis letters and the notice that shows
// whenever a letter changes.
#include "atomic/orbitals/orbview.h"
#include "core/datapaths.h"
#include "platform/images.h"
#include "shell/shared.h"
#include "atomic/orbitals/tests/orbitalfixture.h"
#include "testing/plotcheck.h"
#include "testing/wordingcheck.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using zv::atomic::orbview;
namespace orbshape = zv::atomic::orbshape;

TEST(OrbitalShapeModel, PicturesAndAxisLetters) {
    EXPECT_EQ(orbshape::pictureName(5), "2py.orb");
    EXPECT_EQ(orbshape::pictureName(13), "3dxy.orb");
    EXPECT_EQ(orbshape::pictureName(15), "3dz2.orb");
    EXPECT_EQ(orbshape::verticalAxis(5), "z");
    EXPECT_EQ(orbshape::verticalAxis(15), "z");
    EXPECT_EQ(orbshape::verticalAxis(14), "y");
    EXPECT_EQ(orbshape::horizontalAxis(13), "y");
    EXPECT_EQ(orbshape::horizontalAxis(21), "y");
    EXPECT_EQ(orbshape::horizontalAxis(20), "x");
    // Every picture a box names exists and is a picture.
    for (int k = 1; k <= orbshape::kBoxes; ++k)
        EXPECT_FALSE(zv::readPicture("orb\\" + orbshape::pictureName(k)).isNull()) << k;
}

namespace {
// A periodic table that closes by the shared protocol, for the exit test.
class periodicStandIn : public zv::FormT<periodicStandIn> {
public:
    static constexpr const char* kName = "periodic";
    periodicStandIn() { setClientSizeTwips(1500, 1500); }
    void Form_Unload(bool&) override { zv::shell::closeToReturnForm(this); }
};
} // namespace

struct OrbViewWindow : OrbitalWindowTest {
    orbview* open() {
        menuDisabled();
        return orbview::show();
    }
};

TEST_F(OrbViewWindow, NoticeShowsExactlyWhenALetterChanges) {
    orbview* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(zv::shell::dataFolder, "orb\\");
    EXPECT_TRUE(w->noticelab->isHidden());
    w->orbit_Click(1);  // 1s: x and y as at creation
    EXPECT_TRUE(w->noticelab->isHidden());
    w->orbit_Click(4);  // 2py
    EXPECT_TRUE(w->noticelab->isHidden());
    w->orbit_Click(5);  // 2pz: the same picture, vertical letter z
    EXPECT_FALSE(w->noticelab->isHidden());
    EXPECT_EQ(w->vlab->text(), "z");
    EXPECT_EQ(w->hlab->text(), "x");
    w->orbit_Click(5);  // the same box again
    EXPECT_TRUE(w->noticelab->isHidden());
    w->orbit_Click(12);  // 3dxz: no change from x, z
    EXPECT_TRUE(w->noticelab->isHidden());
    w->orbit_Click(13);  // 3dyz
    EXPECT_FALSE(w->noticelab->isHidden());
    EXPECT_EQ(w->hlab->text(), "y");
    w->orbit_Click(15);  // 3dz2: back to x
    EXPECT_FALSE(w->noticelab->isHidden());
    EXPECT_EQ(w->hlab->text(), "x");
    EXPECT_EQ(w->orbname->text(), "3dz2");
    // The notice reads at 4.5:1 or more on the grey it is painted on.
    w->repaint();
    EXPECT_GE(zv::painted::controlContrast(w, w->noticelab), 4.5);
}

// "Energy" stands clear of the window's left edge, by the 8 pixels every text keeps, and of
// the axis's shaft beside it, in each of the three diagrams that draw the axis.
TEST_F(OrbitalWindowTest, EnergyWordStandsBetweenTheEdgeAndTheShaft) {
    for (const char* name : {"aufbau", "qnumbers", "orbview"}) {
        SCOPED_TRACE(name);
        zv::Form* w = zv::Forms::show(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        auto* word = w->findChild<QLabel*>(QStringLiteral("Label20"));
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->text(), QStringLiteral("Energy"));
        const QImage shot = w->grab().toImage();
        const auto [first, last] = zv::painted::inkSpan(shot, word, w);
        ASSERT_LE(first, last);
        // The shaft: the first dark column right of the word, on the word's middle row.
        const int row = word->mapTo(w, QPoint(0, word->height() / 2)).y();
        int shaft = last + 1;
        while (shaft < shot.width() && qGray(shot.pixel(shaft, row)) > 96) ++shaft;
        ASSERT_LT(shaft, shot.width());
        EXPECT_GE(first, 8);
        EXPECT_GE(shaft - last - 1, 6);
        // The orbital's white panel is framed on four sides; every text in the program's face.
        for (const zv::ReadingFault& f : zv::plotFaults(w)) ADD_FAILURE() << zv::describe(f).toStdString();
        for (const zv::ReadingFault& f : zv::wordingFaults(w)) ADD_FAILURE() << zv::describe(f).toStdString();
        snapshot(w, QStringLiteral("%1-energy").arg(QLatin1String(name)));
        zv::Forms::unload(QString::fromLatin1(name));
        flush();
    }
}

TEST_F(OrbViewWindow, PictureSitsOnTheAxes) {
    orbview* w = open();
    QTest::mouseClick(w->orbit[3], Qt::LeftButton);  // 2px
    snapshot(w, "orbview-2px");
    // The axes in the window-text colour; the positive lobe right of the vertical axis,
    // the negative one left of it.
    EXPECT_LT(w->orbital->colorAt(930, 300).value(), 60);
    EXPECT_LT(w->orbital->colorAt(300, 780).value(), 60);
    const QColor right = w->orbital->colorAt(930 + 380, 780 - 60), left = w->orbital->colorAt(930 - 380, 780 - 60);
    EXPECT_GT(right.red(), right.blue() + 40);
    EXPECT_GT(left.blue(), left.red() + 40);
    // The picture of 1s has no node: the same colour family on both sides.
    w->orbit_Click(1);
    EXPECT_GT(w->orbital->colorAt(930 - 200, 780 - 100).red(), w->orbital->colorAt(930 - 200, 780 - 100).blue());
}

TEST_F(OrbViewWindow, MissingPictureIsReportedAndTheWindowStays) {
    orbview* w = open();
    w->orbit_Click(4);
    DataFolder data;
    data.folder("orb");
    data.with([&] { w->orbit_Click(7); });
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].text.contains("3px.orb"));
    EXPECT_EQ(orbview::existing(), w);
}

TEST_F(OrbViewWindow, ExitAlsoClosesThePeriodicTable) {
    if (!zv::Forms::has("periodic")) periodicStandIn::registerForm();
    orbview* w = open();
    ASSERT_NE(zv::Forms::show("periodic"), nullptr);
    w->tools.instruct->trigger();
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(orbview::existing(), nullptr);
    EXPECT_EQ(zv::Forms::existing("Instructions"), nullptr);
    EXPECT_EQ(zv::Forms::existing("periodic"), nullptr);
    EXPECT_TRUE(menuEnabled());
}
