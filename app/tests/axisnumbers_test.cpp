// Every plot's axis numbers stand at their values: on the painted window, each number's
// drawn text is centred (within a pixel and a half) on the column where its plot draws
// the value it names, for a number under an axis, or level with the row, for a number
// beside one. The plots keep a margin inside their frames, so a number placed at the
// frame's edge, or laid out with blanks, stands off its tick and its points.
#include "analysis/model/labmodel.h"
#include "app/tests/windowwalk.h"
#include "platform/captions.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "testing/flushevents.h"
#include "testing/painted.h"
#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace zv;

namespace {

// A control that shows numbers of one axis: a label with one number, a label that holds a
// row of them (matched in order), or a picture box that prints them.
struct Numbers {
    const char* control;
    std::vector<double> values;
};

struct Plot {
    const char* window;
    const char* box;
    std::vector<Numbers> under;   // numbers of the horizontal axis
    std::vector<Numbers> beside;  // numbers of the vertical axis
    std::function<void(Form*)> before = nullptr;  // what shows the plot, if opening does not
};

void click(Form* w, const char* button) {
    auto* b = w->findChild<QAbstractButton*>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

// The lab titrations read the analysis record: a sample, as the hub hands one out.
void drawSample() {
    analysis::record().sampleTable = analysis::fillSampleTable();
    analysis::record().sampleIndex = 20;
    analysis::record().massClI = 1.2;
    analysis::record().molesAcid = 0.750 / 158.181;
}

std::vector<double> steps(double from, double to, double step) {
    std::vector<double> v;
    for (double x = from; x <= to + step / 2; x += step) v.push_back(x);
    return v;
}

// The plots of the matter windows and of the windows with a plot of their own elsewhere.
std::vector<Plot> matterPlots() {
    return {
        {"boltzform2", "plot", {{"lab4", steps(0, 400, 50)}}, {}},
        {"collig", "bpplot", {{"Label2", {0}}, {"Label4", {5}}}, {{"Label12", {102}}, {"Label15", {100}}}},
        {"collig", "fpplot", {{"Label10", {0}}, {"Label5", {5}}}, {{"Label14", {0}}, {"Label13", {-4}}}},
        {"boltzform", "plot", {}, {}},
        {"debroglies", "plot1", {{"Label11", {0}}, {"Label10", {1}}}, {{"Label13", {0}}}},
        {"Dissol", "plot", {{"Label13", {0}}, {"Label14", {5}}}, {{"Label12", {40}}, {"Label10", {0}}}},
        {"points", "pressureplot", {{"plotaxes", steps(10, 90, 10)}},
         {{"Label4", {2000}}, {"Label5", {1500}}, {"Label6", {1000}}, {"Label7", {500}}, {"Label8", {0}}}},
        {"gaslaw", "Picture1", {{"Label8", {0}}, {"label9", {250}}}, {{"Label11", {2.4}}, {"Label10", {0}}}},
        // Varying the pressure rescales the graph to 2000 mmHg, with a margin of its own.
        {"gaslaw", "Picture1", {{"Label8", {0}}, {"label9", {2000}}}, {{"Label11", {2.4}}, {"Label10", {0}}},
         [](Form* w) {
             for (auto* vary : w->findChildren<QAbstractButton*>(QStringLiteral("var")))
                 if (vary->property("Index").toInt() == 0) QTest::mouseClick(vary, Qt::LeftButton);
         }},
        {"henrys", "plot1", {{"Label10", {0}}, {"Label11", {5}}}, {{"max", {0.015}}, {"Label13", {0}}},
         [](Form* w) { w->findChild<ScrollBar*>(QStringLiteral("Pressure"))->setValue(10); }},
        {"stn", "plot", {{"Label14", {0}}, {"Label15", {200}}}, {{"Label6", {200}}, {"Label17", {0}}}},
        {"calform", "plot", {{"Label5", {0, 5}}}, {{"Label4", {9}}, {"Label1", {0}}}},
        {"Stitration", "plot", {{"Label7", {10}}, {"Label8", {20}}, {"Label9", {30}}, {"Label10", {40}}},
         {{"Label4", {14}}, {"Label3", {7}}, {"Label2", {1}}}},
        {"ClandItitration", "plot", {{"Label7", {10}}, {"Label8", {20}}, {"Label9", {30}}, {"Label10", {40}}},
         {{"Label4", {600}}, {"Label11", {400}}, {"Label3", {200}}, {"Label2", {0}}}},
    };
}

// The plots of the organic, equilibrium, thermochemistry, bonding, spectrometry and
// reaction windows.
std::vector<Plot> otherPlots() {
    return {
        {"heat", "plot", {{"Label8", {25}}, {"Label7", {90}}}, {{"Label9", {33}}, {"Label6", {26}}}},
        {"radioact", "Picture1", {{"Label14", {0}}, {"Label15", {100}}}, {{"Label12", {0}}, {"Label11", {1}}}},
        {"rates1", "Picture1", {{"Label1", steps(0, 500, 125)}},
         {{"Label3", {1}}, {"Label8", {0.8}}, {"Label4", {0.6}}, {"Label5", {0.4}}, {"Label6", {0.2}}, {"Label7", {0}}}},
        {"Gibbs", "plot", {{"Label17", {0}}, {"Label18", {1500}}},
         {{"Label16", {800}}, {"Label19", {0}}, {"Label15", {-800}}}},
        // The set-up frame covers the volumes until the first addition.
        {"titration", "plot", {{"Label6", {1}}, {"Label7", {50}}}, {{"Label3", {14}}, {"Label8", {7}}, {"Label4", {1}}},
         [](Form* w) { click(w, "add1"); }},
        {"Organicph", "plot2", {{"xmin", {0}}, {"xmax", {180}}}, {{"ymax", {14}}, {"ymin", {0}}},
         [](Form* w) {
             click(w, "submit");
             click(w, "plot");
         }},
        // 400 to 800 nm across 0 to 200 of the plot's scale.
        {"spectra", "plot", {{"Label7", {0}}, {"Label8", {50}}, {"Label9", {100}}, {"Label10", {150}}, {"Label11", {200}}},
         {{"Label16", {2.0}}, {"Label15", {1.6}}, {"Label14", {1.2}}, {"Label13", {0.8}}, {"Label12", {0.4}}}},
        // The distances 0, 400 and 800 nm across 0 to 200 of the plot's scale; a click on the
        // spectrum draws the wave.
        {"spectrumform", "plot", {{"Label4", {0}}, {"Label5", {100}}, {"Label6", {200}}}, {},
         [](Form* w) {
             auto* strip = w->findChild<PictureBox*>(QStringLiteral("spectrum"));
             QTest::mouseClick(strip, Qt::LeftButton, {}, strip->rect().center());
         }},
        {"rates", "Picture1", {{"Label14", {0}}, {"Label15", {100}}}, {{"Label12", {1}}, {"Label11", {0}}},
         [](Form* w) { click(w, "plot"); }},
        // The flame times share one caption with the axis's title.
        {"sheat1", "plot", {{"plotcap", {0, 6}}}, {{"Label3", {700}}, {"Label1", {0}}}},
        // The boiling points' graph and the energy diagram have no numbered axes, and the
        // bond-length plot prints its numbers inside itself (its own test measures them):
        // here only their frames are measured.
        {"orgbp", "Graph", {}, {}},
        {"rates", "Picture4", {}, {}},
        {"plotme", "plot", {}, {}},
        // The mass spectrum of the first molecule: each mass number under its bar.
        {"msform", "spec", {{"speclab", {44, 45, 46}}}, {}},
    };
}

const std::vector<Plot>& plots() {
    static const std::vector<Plot> list = [] {
        std::vector<Plot> all = matterPlots();
        for (Plot& p : otherPlots()) all.push_back(std::move(p));
        return all;
    }();
    return list;
}

// The numbers a control shows, in order: the words of a label's drawn texts that read as
// numbers, or the texts a picture box printed; with the face each is drawn in (a caption
// too wide for its label is drawn in a narrower cut).
std::vector<std::pair<QString, QFont>> numbersShown(const QWidget* c) {
    std::vector<std::pair<QString, QFont>> found;
    if (const auto* box = qobject_cast<const PictureBox*>(c)) {
        for (const PictureBox::PrintedText& t : box->printedTexts()) found.push_back({t.text, t.font});
        return found;
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const DrawnText& t : drawnTexts(c))
        for (const QString& word : t.text.split(blanks, Qt::SkipEmptyParts)) {
            bool number = false;
            word.toDouble(&number);
            if (number) found.push_back({word, t.font});
        }
    return found;
}

// The plot's window, opened and brought to the step that shows the plot.
Form* openAt(const Plot& plot) {
    Form* w = Forms::show(QLatin1String(plot.window));
    if (w && plot.before) plot.before(w);
    flushEvents();
    return w;
}

void closeAll() {
    for (const QString& name : Forms::names()) Forms::unload(name);
    flushEvents();
}

// Opens every plot's window in its drawn state, hands it to `check` with its plot box and
// what the window shows, and closes it again.
void forEachPlot(const std::function<void(const Plot&, Form*, PictureBox*, const QImage&)>& check) {
    const walk::Stage stage;
    drawSample();
    for (const Plot& plot : plots()) {
        SCOPED_TRACE(plot.window);
        Form* w = openAt(plot);
        ASSERT_NE(w, nullptr);
        auto* box = w->findChild<PictureBox*>(QLatin1String(plot.box));
        ASSERT_NE(box, nullptr) << plot.box;
        ASSERT_TRUE(box->isVisible()) << plot.box;
        check(plot, w, box, w->grab().toImage());
        closeAll();
    }
}

} // namespace

TEST(AxisNumbers, EveryNumberStandsAtTheValueItNamesOnEveryPlot) {
    forEachPlot([](const Plot& plot, Form* w, PictureBox* box, const QImage& img) {
        for (bool across : {true, false}) {
            for (const Numbers& n : across ? plot.under : plot.beside) {
                SCOPED_TRACE(n.control);
                auto* c = w->findChild<QWidget*>(QLatin1String(n.control));
                ASSERT_NE(c, nullptr);
                ASSERT_TRUE(c->isVisible());
                const auto shown = numbersShown(c);
                ASSERT_EQ(shown.size(), n.values.size());
                // Its area less a pixel's edge, where a neighbour's frame may reach.
                const QRect area = QRect(c->mapTo(w, QPoint(0, 0)), c->size()).adjusted(1, 1, -1, -1);
                // The numbers' line: the topmost line of ink (an axis title may follow it).
                const auto lines = painted::inkStretches(img, area, false, 1);
                ASSERT_FALSE(lines.empty());
                const QRect line(area.left(), lines.front().first, area.width(),
                                 lines.front().second - lines.front().first + 1);
                for (size_t i = 0; i < n.values.size(); ++i) {
                    const auto& [text, font] = shown[i];
                    SCOPED_TRACE(text.toStdString());
                    const double want = across ? painted::valueColumn(box, n.values[i], w)
                                               : painted::valueRow(box, n.values[i], w);
                    if (!across) {
                        EXPECT_NEAR((lines.front().first + lines.back().second + 1) / 2.0, want, 1.5);
                        continue;
                    }
                    // The stretch of ink nearest the value is the number, as wide as its text.
                    const auto runs = painted::inkStretches(img, line, true, 3);
                    ASSERT_FALSE(runs.empty());
                    const auto nearest = *std::min_element(runs.begin(), runs.end(), [want](auto a, auto b) {
                        return std::abs((a.first + a.second + 1) / 2.0 - want) < std::abs((b.first + b.second + 1) / 2.0 - want);
                    });
                    EXPECT_NEAR(nearest.second - nearest.first + 1, QFontMetrics(font).tightBoundingRect(text).width(), 2);
                    EXPECT_NEAR((nearest.first + nearest.second + 1) / 2.0, want, 1.5);
                }
            }
        }
    });
}

// Every plot's frame reads whole: on each of its four sides the frame's edge stands out at
// 3:1 or more both from the plot's colour inside it and from what lies outside it (a sunken
// frame's light edges, white on a white plot, would show against neither).
TEST(AxisNumbers, EveryPlotIsFramedOnAllFourSides) {
    forEachPlot([](const Plot& plot, Form* w, PictureBox* box, const QImage& img) {
        const QRect r(box->mapTo(w, QPoint(0, 0)), box->size());
        // A quarter, the middle and three quarters along each side, with the step outward.
        for (double along : {0.25, 0.5, 0.75}) {
            const int x = r.left() + int(r.width() * along);
            const int y = r.top() + int(r.height() * along);
            const std::pair<QPoint, QPoint> sides[] = {
                {{x, r.top()}, {0, -1}}, {{x, r.bottom()}, {0, 1}}, {{r.left(), y}, {-1, 0}}, {{r.right(), y}, {1, 0}}};
            for (const auto& [edge, out] : sides) {
                SCOPED_TRACE(testing::Message() << plot.box << " at " << edge.x() << ", " << edge.y());
                const QColor line = img.pixelColor(edge);
                EXPECT_GE(contrastRatio(line, box->background()), 3.0);
                EXPECT_GE(contrastRatio(line, img.pixelColor(edge + out)), 3.0);
            }
        }
    });
}
