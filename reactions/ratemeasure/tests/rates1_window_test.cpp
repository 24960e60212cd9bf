// The rate-measurement window driven headless: what it shows at opening, mouse releases
// on (and beyond) the plot in each method, and the way back to the menu.
#include "platform/form.h"
#include "reactions/ratemeasure/rates1.h"
#include "testing/axisreading.h"
#include "testing/painted.h"
#include "shell/shared.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::reactions;

namespace zv::reactions { void registerRatemeasure(); }

namespace {

const QColor kRed(255, 0, 0);

struct Rates1WindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerRatemeasure); }
    static rates1* open() {
        Form* m = Forms::show(QStringLiteral("reactmenu"));
        if (m) m->setEnabled(false);  // as while one of its windows is open
        rates1* w = rates1::show();
        flush();
        return w;
    }
    // A mouse button released over the picture box at the user point (X, Y), which may
    // lie outside it (a drag that ends beside the plot).
    static void release(rates1* w, double X, double Y = 0.5) {
        PictureBox* p = w->Picture1;
        const QPointF local = p->toPixel(X, Y) + QPointF(p->contentsRect().topLeft());
        QMouseEvent e(QEvent::MouseButtonRelease, local, p->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(p, &e);
    }
    // Whether the red of a tangent or secant lies on the user point (within a pixel).
    static bool redAt(PictureBox* p, double x, double y) {
        const QPointF px = p->toPixel(x, y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QPoint q(int(px.x()) + dx, int(px.y()) + dy);
                if (p->image().rect().contains(q) && QColor(p->image().pixel(q)) == kRed) return true;
            }
        return false;
    }
    static bool inkAt(PictureBox* p, double x, double y) {
        const QPointF px = p->toPixel(x, y);
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint q(int(px.x()), int(px.y()) + dy);
            if (p->image().rect().contains(q) && QColor(p->image().pixel(q)) == QColor(Qt::black)) return true;
        }
        return false;
    }
};

TEST_F(Rates1WindowTest, OpensWithTheCurveAndTheInitialTangent) {
    rates1* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rate Measurement"));
    EXPECT_TRUE(w->initialrate->isChecked());
    EXPECT_EQ(w->ratelab->caption(), QStringLiteral("Initial rate is -0.00106 M/min."));
    EXPECT_TRUE(w->initiallab->isVisible());
    EXPECT_FALSE(w->instantlab->isVisible());
    EXPECT_FALSE(w->overtimelab->isVisible());
    EXPECT_EQ(w->Image1->pixmap().size(), QSize(19, 43));
    PictureBox* p = w->Picture1;
    // The curve from 1 at t = 0 to 0.12 at 2000 minutes.
    EXPECT_TRUE(inkAt(p, 250, w->curve.concentration[250]));
    EXPECT_TRUE(inkAt(p, 499, w->curve.concentration[499]));
    // Every number has its tick on the frame, the ends (0 M, 0 and 2000 minutes) too.
    painted::expectTickAtEveryNumber(p);
    // The red tangent from (0, 1) to (125, 0.4745), halfway at 0.737, off the curve (0.767).
    EXPECT_TRUE(redAt(p, 62.5, (1 + 0.4745) / 2));
    EXPECT_FALSE(redAt(p, 62.5, 0.767));
    // A click in this method does nothing.
    release(w, 75);
    EXPECT_EQ(w->ratelab->caption(), QStringLiteral("Initial rate is -0.00106 M/min."));
    EXPECT_FALSE(redAt(p, 75, w->curve.concentration[75]));
}

TEST_F(Rates1WindowTest, InstantaneousTangentsWhereverTheButtonIsReleased) {
    rates1* w = open();
    ASSERT_NE(w, nullptr);
    w->Instantrate->setValue(true);
    EXPECT_EQ(w->ratelab->caption(), QString());
    EXPECT_TRUE(w->instantlab->isVisible());
    EXPECT_FALSE(w->initiallab->isVisible());
    EXPECT_FALSE(redAt(w->Picture1, 62.5, (1 + 0.4745) / 2));  // the method's choice cleared it

    struct Case { double X; const char* text; };
    const Case cases[] = {
        // c = e^(-0.00106 t) and the rate 0.00106 c, four significant digits each.
        {75, "Rate at t= 300 minutes = -.0007713 M/min. [H2O2] = .7276 M."},
        {0, "Rate at t= 0 minutes = -.001060 M/min. [H2O2] = 1.000 M."},
        {-30, "Rate at t= 0 minutes = -.001060 M/min. [H2O2] = 1.000 M."},          // left of the plot
        {500, "Rate at t= 2000 minutes = -.0001272 M/min. [H2O2] = .1200 M."},   // the right edge: the last point
        {620, "Rate at t= 2480 minutes = 0 M/min. [H2O2] = 0 M."},             // right of the plot
        {1e7, "Rate at t= 32767 minutes = 0 M/min. [H2O2] = 0 M."},            // far beyond: still within the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.X);
        release(w, c.X);
        EXPECT_EQ(w->ratelab->caption(), QString::fromLatin1(c.text));
    }
    // A release in the room inside the frame past the last time reads the last time.
    {
        PictureBox* p = w->Picture1;
        const double inFrame = p->leftX() + p->spanX() * (p->innerWidth() - 1.5) / p->innerWidth();
        ASSERT_GT(inFrame, 500);
        release(w, inFrame);
        EXPECT_EQ(w->ratelab->caption(), QStringLiteral("Rate at t= 2000 minutes = -.0001272 M/min. [H2O2] = .1200 M."));
    }
    // The longest reading, wrapped as the label wraps it, stands whole in the label, and
    // every text reads on what it stands on.
    release(w, 75);
    const QRect room = w->ratelab->contentsRect();
    const QRect needed = w->ratelab->fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                                                 ratecurve::keepUnitsTogether(w->ratelab->caption()));
    EXPECT_TRUE(room.contains(needed)) << needed.width() << "x" << needed.height();
    EXPECT_TRUE(w->client()->rect().contains(w->ratelab->geometry()));
    const auto faint = painted::faintTexts(w);
    EXPECT_TRUE(faint.empty()) << painted::describe(faint);
    snapshot(w, QStringLiteral("rates1-instant"));
    // The tangents add up: the one at 300 minutes is still there, centred on the curve.
    EXPECT_TRUE(redAt(w->Picture1, 75, w->curve.concentration[75]));
    EXPECT_TRUE(redAt(w->Picture1, 100, w->curve.concentration[75] - 100 * w->curve.concentration[75] * 0.00106f));
}

TEST_F(Rates1WindowTest, AverageRateBetweenTwoTimesInEitherOrder) {
    rates1* w = open();
    ASSERT_NE(w, nullptr);
    w->rateovertime->setValue(true);
    EXPECT_TRUE(w->overtimelab->isVisible());
    EXPECT_EQ(w->secondClickPending, QString());
    const QString between = QStringLiteral("Rate between 0 min. and 2000 min.  is -.0004400 M/min.");

    release(w, 0);
    EXPECT_EQ(w->ratelab->caption(), QStringLiteral("Pick a second time."));
    EXPECT_EQ(w->secondClickPending, QStringLiteral("True"));
    release(w, 0.1);  // the same time once rounded: still waiting, nothing drawn
    EXPECT_EQ(w->ratelab->caption(), QStringLiteral("Pick a second time."));
    EXPECT_EQ(w->secondClickPending, QStringLiteral("True"));
    release(w, 500);
    EXPECT_EQ(w->ratelab->caption(), between);
    EXPECT_EQ(w->secondClickPending, QStringLiteral("False"));
    const double middle = (1 + w->curve.concentration[500]) / 2;
    EXPECT_TRUE(redAt(w->Picture1, 250, middle));

    // The later time first: the same rate, with the times in the order clicked.
    release(w, 500);
    release(w, 0);
    EXPECT_EQ(w->ratelab->caption(), QStringLiteral("Rate between 2000 min. and 0 min.  is -.0004400 M/min."));

    // Both beyond the curve's end, the second far right of the plot: rate 0.
    release(w, 600);
    release(w, 40000);
    EXPECT_EQ(w->ratelab->caption(), QStringLiteral("Rate between 2400 min. and 32767 min.  is 0 M/min."));

    // A measurement begun before a change of method is finished by the next click in it.
    release(w, 0);
    w->Instantrate->setValue(true);
    w->rateovertime->setValue(true);
    EXPECT_FALSE(redAt(w->Picture1, 250, middle));  // the method's choice cleared the secant
    EXPECT_EQ(w->secondClickPending, QStringLiteral("True"));
    release(w, 500);
    EXPECT_EQ(w->ratelab->caption(), between);
}

TEST_F(Rates1WindowTest, ToolsAndExitReturnToTheMenu) {
    checkToolsAndExits(&open, QStringLiteral("ZVinst\\ratemsmt.txt"), QStringLiteral("Rate Measurement"),
                       QStringLiteral("reactmenu"));
}

} // namespace
