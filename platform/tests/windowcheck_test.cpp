// The reading check finds each fault a student would meet, names the control and text, and
// passes what a student reads without trouble.
#include "platform/kit.h"
#include "platform/windowcheck.h"
#include <QGraphicsOpacityEffect>
#include <QListWidget>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zv;

namespace {

// A shown window of 400 by 300 pixels with controls placed on its client area.
struct Page {
    Form form{QStringLiteral("page")};
    QWidget* c = nullptr;
    Page() {
        setTwipsPerPixel(15, 15);
        form.setClientSizeTwips(6000, 4500);
        c = form.client();
    }
    QStringList faults() {
        form.show();
        QStringList out;
        for (const ReadingFault& f : readingFaults(&form)) out << describe(f);
        return out;
    }
};

bool mentions(const QStringList& faults, const QString& control, const QString& what) {
    for (const QString& f : faults)
        if (f.startsWith(control + QLatin1Char(' ')) && f.contains(what)) return true;
    return false;
}

} // namespace

TEST(ReadingCheck, TextsThatFitAndStandApartPass) {
    Page p;
    kit::label(p.c, "Label1", "Volume (mL)", 150, 150, 1500, 255);
    kit::label(p.c, "Label2", "Pressure (atm)", 150, 450, 1500, 255);
    // Too wide for its box as it is, but whole in the narrower cut the label draws it in.
    const QString caption = QStringLiteral("Temperature of the water");
    const double need = QFontMetricsF(kit::face()).horizontalAdvance(caption) * 15;
    kit::label(p.c, "Label3", caption, 150, 750, need * 0.85, 255);
    kit::button(p.c, "Command1", "View Molecular Structure", 3000, 150, 1100, 600);  // wraps onto two lines
    kit::option(p.c, "Option1", "Linear", 3000, 900, 1500, 255);
    QListWidget* list = kit::listBox(p.c, "List1", 3000, 1500, 2000, 1200);
    for (int i = 0; i < 20; ++i) list->addItem(QStringLiteral("item %1").arg(i));  // rows below scroll into view
    EXPECT_EQ(p.faults(), QStringList());
}

TEST(ReadingCheck, CutTextsAreFoundWithTheirControlAndEdge) {
    Page p;
    // Wider than even the narrowest cut can draw in its box, with no room to grow or wrap.
    kit::label(p.c, "Label1", "Choose an element from the Terminal atom menu.", 150, 150, 1200, 255);
    kit::label(p.c, "Neighbour", "x", 1365, 150, 300, 255);
    // Whole in its box, but the box runs past the window's right edge.
    kit::label(p.c, "Label2", "eclipsed", 5700, 600, 1200, 255);
    // Too long to wrap into two lines of its button.
    kit::button(p.c, "Command1", "Calculate the heat of the reaction now", 150, 1200, 900, 450);
    QListWidget* list = kit::listBox(p.c, "List1", 150, 2000, 1000, 1000);
    list->addItem(QStringLiteral("1.5H2 + 1B + 1.5O2 -> 1H3BO3"));
    const QStringList f = p.faults();
    EXPECT_TRUE(mentions(f, "Label1", "cut by its own edge")) << f.join('\n').toStdString();
    EXPECT_TRUE(mentions(f, "Label2", "cut by client")) << f.join('\n').toStdString();
    EXPECT_TRUE(mentions(f, "Command1", "cut by its own edge")) << f.join('\n').toStdString();
    EXPECT_TRUE(mentions(f, "List1", "cut")) << f.join('\n').toStdString();
    EXPECT_EQ(f.size(), 4) << f.join('\n').toStdString();
}

TEST(ReadingCheck, OverlappingTextsAndTextsPartlyUnderAControlAreFound) {
    Page p;
    kit::label(p.c, "Label1", "[SCN-]", 150, 150, 1500, 255);
    kit::label(p.c, "Label2", "[Fe3+]", 200, 180, 1500, 255);
    // Wholly under an opaque box: hidden on purpose, not read.
    kit::label(p.c, "Hidden", "state", 150, 1500, 900, 255);
    PictureBox* cover = kit::pictureBox(p.c, "Cover", 100, 1400, 1200, 600);
    // Half under the box: the student sees half of it.
    kit::label(p.c, "Label3", "Ignite", 1000, 1600, 900, 255);
    cover->raise();
    // Printed on a picture: over each other, and past the picture's edge.
    PictureBox* plot = kit::pictureBox(p.c, "Plot", 3000, 150, 2400, 1500);
    plot->printAt(300, 300, QStringLiteral("[M]"));
    plot->printAt(330, 330, QStringLiteral("[L]"));
    plot->printAt(2200, 900, QStringLiteral("[Fe(SCN)2+]"));
    const QStringList f = p.faults();
    EXPECT_TRUE(mentions(f, "Label1", "drawn over Label2 \"[Fe3+]\"")) << f.join('\n').toStdString();
    EXPECT_TRUE(mentions(f, "Label3", "partly hidden under Cover")) << f.join('\n').toStdString();
    EXPECT_TRUE(mentions(f, "Plot", "\"[M]\": drawn over Plot \"[L]\"")) << f.join('\n').toStdString();
    EXPECT_TRUE(mentions(f, "Plot", "\"[Fe(SCN)2+]\": cut by its own edge")) << f.join('\n').toStdString();
    EXPECT_FALSE(f.join('\n').contains("Hidden")) << f.join('\n').toStdString();
    EXPECT_EQ(f.size(), 4) << f.join('\n').toStdString();

    // Cleared, or covered by a filled box, a printed text is gone.
    plot->clear();
    plot->printAt(300, 300, QStringLiteral("[M]"));
    plot->box(0, 0, 2400, 1500, Qt::white, true);
    plot->printAt(330, 330, QStringLiteral("[L]"));
    EXPECT_FALSE(p.faults().join('\n').contains("Plot"));
}

TEST(ReadingCheck, APictureShownWithoutItsTransparencyIsFound) {
    Page p;
    QImage pic(20, 20, QImage::Format_ARGB32);
    pic.fill(Qt::transparent);
    {
        QPainter painter(&pic);
        painter.fillRect(8, 2, 4, 16, Qt::black);  // a bar on a clear ground
    }
    PictureBox* shown = kit::pictureBox(p.c, "Picture1", 150, 150, 450, 450);
    shown->setBackground(QColor(192, 192, 192));
    shown->setPicture(pic);
    EXPECT_EQ(p.faults(), QStringList());
    // The same picture drawn as if it had no transparency: its clear ground shows black.
    PictureBox* flat = kit::pictureBox(p.c, "Picture2", 1500, 150, 450, 450);
    flat->setBackground(QColor(192, 192, 192));
    flat->setPicture(pic);
    flat->copyPicture(pic.convertToFormat(QImage::Format_RGB32), 0, 0);
    flat->show();  // made after the window was shown
    const QStringList f = p.faults();
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0], "Picture2: picture shown without its transparency");
}

TEST(ReadingCheck, ContrastIsMeasuredAgainstWhatIsPainted) {
    // WCAG 2: white on black is 21:1, a colour on itself 1:1; pure red on white 4.0:1.
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(192, 192, 192), QColor(192, 192, 192)), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(255, 0, 0), Qt::white), 3.998, 0.001);

    Page p;
    Label* dark = kit::label(p.c, "Dark", "Balanced", 150, 150, 1500, 255);
    kit::setTextColor(dark, QColor(128, 0, 0));
    kit::setBackground(dark, QColor(192, 192, 192));  // 7.4:1
    Label* faint = kit::label(p.c, "Faint", "Not Balanced", 150, 600, 1500, 255);
    kit::setTextColor(faint, QColor(255, 0, 0));
    kit::setBackground(faint, QColor(192, 192, 192));  // 2.2:1
    // Greyed words of a control that takes no input are meant to recede.
    Label* off = kit::label(p.c, "Off", "Submit", 150, 1050, 1500, 255);
    off->setEnabled(false);
    PictureBox* plot = kit::pictureBox(p.c, "Plot", 3000, 150, 2400, 1500);
    plot->penColor = QColor(255, 255, 0);
    plot->printAt(300, 300, QStringLiteral("Xe"));  // yellow on white, 1.07:1
    // Colours that read, painted so that they do not: what a student reads is the darkest
    // ink painted, not the colour asked for. A grey at 4.54:1 on white in a small face,
    // whose smoothed strokes never show their full colour; black words seen through a veil.
    Label* thin = kit::label(p.c, "Thin", "1-Butene", 150, 1500, 1500, 255, kit::face("MS Sans Serif", 6.75));
    kit::setTextColor(thin, QColor(0x76, 0x76, 0x76));
    kit::setBackground(thin, Qt::white);
    Label* veiled = kit::label(p.c, "Veiled", "Ethyl", 150, 1950, 1500, 255);
    auto* veil = new QGraphicsOpacityEffect(veiled);
    veil->setOpacity(0.3);
    veiled->setGraphicsEffect(veil);
    const QStringList f = p.faults();
    EXPECT_TRUE(mentions(f, "Faint", "reads at 2.")) << f.join('\n').toStdString();
    EXPECT_TRUE(mentions(f, "Plot", "\"Xe\": reads at 1.")) << f.join('\n').toStdString();
    EXPECT_TRUE(mentions(f, "Thin", "reads at ")) << f.join('\n').toStdString();
    EXPECT_TRUE(mentions(f, "Veiled", "reads at 1.")) << f.join('\n').toStdString();
    EXPECT_EQ(f.size(), 4) << f.join('\n').toStdString();
}

TEST(ReadingCheck, FaintCurvesPointsCutByTheFrameAndTextsOverLinesAreFound) {
    Page p;
    PictureBox* plot = kit::pictureBox(p.c, "Plot", 150, 150, 3000, 3000);
    plot->setScale(0, 100, 100, 0);
    plot->line(10, 10, 90, 90, QColor(0, 0, 128));  // a dark curve: stands out
    plot->fillSolid = true;
    plot->fillColor = QColor(0, 0, 128);
    plot->circle(50, 50, 1, QColor(0, 0, 128));  // a point well inside
    EXPECT_EQ(p.faults(), QStringList());

    plot->line(10, 90, 90, 10, QColor(255, 255, 0));  // yellow on white
    plot->circle(0, 40, 1, QColor(0, 0, 128));        // on the left edge: half of it cut
    const QStringList f = p.faults();
    EXPECT_TRUE(mentions(f, "Plot:", "drawing in #ffff00 stands at 1.")) << f.join('\n').toStdString();
    EXPECT_TRUE(mentions(f, "Plot:", "cut by the picture's edge")) << f.join('\n').toStdString();
    EXPECT_EQ(f.size(), 2) << f.join('\n').toStdString();

    // A tick label printed across a tick mark.
    plot->clear();
    plot->line(20, 0, 20, 100, Qt::black);
    plot->printAt(19, 60, QStringLiteral("500.0 K"));
    const QStringList g = p.faults();
    EXPECT_TRUE(mentions(g, "Plot", "\"500.0 K\": drawn over a line or mark")) << g.join('\n').toStdString();
    EXPECT_EQ(g.size(), 1) << g.join('\n').toStdString();
}

// The limits stand where they are stated, measured on ink that is painted in its own colour
// (a large bold face; a line two pixels wide drawn without smoothing). WCAG 2 luminance of a
// grey g/255: L = ((g/255 + 0.055) / 1.055)^2.4, and on white the ratio is 1.05 / (L + 0.05):
//   0x76 = 118: L = 0.18116, 4.542:1     0x77 = 119: L = 0.18447, 4.478:1
//   0x94 = 148: L = 0.29614, 3.034:1     0x95 = 149: L = 0.30054, 2.995:1
TEST(ReadingCheck, GreysEitherSideOfTheLimitsPassOrFail) {
    struct Case {
        int grey;
        bool curve;         // a curve on a drawing (3:1), else a text (4.5:1)
        const char* fault;  // what the check says, or nothing
    };
    const Case cases[] = {
        {0x76, false, nullptr},
        {0x77, false, "Words \"Mass\": reads at 4.47:1 (#777777 on #ffffff)"},
        {0x94, true, nullptr},
        {0x95, true, "Plot: drawing in #959595 stands at 2.99:1 on #ffffff"},
    };
    for (const Case& k : cases) {
        const QColor grey(k.grey, k.grey, k.grey);
        Page p;
        if (k.curve) {
            PictureBox* plot = kit::pictureBox(p.c, "Plot", 150, 150, 3000, 3000);
            plot->setScale(0, 100, 100, 0);
            plot->penWidth = 2;
            plot->line(10, 50, 90, 50, grey);
        } else {
            Label* words = kit::label(p.c, "Words", "Mass", 150, 150, 3000, 900, kit::face("Arial", 36, true));
            kit::setTextColor(words, grey);
            kit::setBackground(words, Qt::white);
        }
        EXPECT_EQ(p.faults(), k.fault ? QStringList{QString::fromUtf8(k.fault)} : QStringList()) << grey.name().toStdString();
    }
}

// A single pixel of a letter under another control already hides part of what a student
// reads; a pixel of the clear ground between the letters hides nothing. The pixel is found on
// the screen: the middle of a stroke of a large bold face (ink however the smoothing falls),
// or a pixel inside the letters' box with no ink anywhere near it.
TEST(ReadingCheck, OneCoveredPixelOfALetterIsFoundAndOneOfTheGroundIsNot) {
    struct Case {
        bool onInk;
        bool found;
    };
    for (const Case k : {Case{true, true}, Case{false, false}}) {
        Page p;
        Label* words = kit::label(p.c, "Words", "Mass", 150, 150, 3000, 900, kit::face("Arial", 36, true));
        kit::setTextColor(words, Qt::black);
        kit::setBackground(words, Qt::white);
        ASSERT_EQ(p.faults(), QStringList());
        const QImage shot = p.form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area(words->mapTo(&p.form, QPoint(0, 0)), words->size());
        const auto all = [&](QPoint at, int reach, bool dark) {
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int v = qGray(shot.pixel(at + QPoint(dx, dy)));
                    if (dark ? v > 32 : v < 250) return false;
                }
            return true;
        };
        // The letters' box on the screen, and in it the first pixel that fits the case.
        QRect letters;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 128) letters |= QRect(x, y, 1, 1);
        QPoint at(-1, -1);
        for (int y = letters.top() + 3; y <= letters.bottom() - 3 && at.x() < 0; ++y)
            for (int x = letters.left() + 3; x <= letters.right() - 3 && at.x() < 0; ++x)
                if (all(QPoint(x, y), k.onInk ? 1 : 3, k.onInk)) at = QPoint(x, y);
        ASSERT_GE(at.x(), 0) << "no pixel for the case on the screen";
        // One pixel square, over the words.
        const QPoint inClient = p.c->mapFrom(&p.form, at);
        PictureBox* cover = kit::pictureBox(p.c, "Cover", inClient.x() * 15, inClient.y() * 15, 15, 15, false);
        cover->raise();
        cover->show();
        ASSERT_EQ(cover->size(), QSize(1, 1));
        const QStringList f = p.faults();
        EXPECT_EQ(f, k.found ? QStringList{"Words \"Mass\": partly hidden under Cover"} : QStringList())
            << (k.onInk ? "on a stroke" : "on the ground");
    }
}

// A mark drawn in a colour that stands out too little is found once it is a mark a student
// sees (about ten pixels); a speck of a few pixels is not.
TEST(ReadingCheck, AFaintMarkIsFoundAndASpeckIsNot) {
    struct Case {
        int pixels;
        bool found;
    };
    for (const Case k : {Case{10, true}, Case{5, false}}) {
        Page p;
        PictureBox* plot = kit::pictureBox(p.c, "Plot", 150, 150, 3000, 3000);
        p.form.show();
        plot->setScale(0, 0, plot->image().width(), plot->image().height());  // a unit a pixel
        const QColor grey(0x95, 0x95, 0x95);  // 2.99:1 on white, under the 3:1 a drawing needs
        // Two rows of pixels, exactly as many as the case has.
        for (int i = 0; i < k.pixels; ++i) plot->point(40 + i % 5 + 0.5, 40 + i / 5 + 0.5, grey);
        int drawn = 0;
        for (int y = 0; y < plot->image().height(); ++y)
            for (int x = 0; x < plot->image().width(); ++x) drawn += plot->image().pixel(x, y) == grey.rgb();
        ASSERT_EQ(drawn, k.pixels);
        EXPECT_EQ(p.faults(), k.found ? QStringList{"Plot: drawing in #959595 stands at 2.99:1 on #ffffff"} : QStringList())
            << k.pixels << " pixels";
    }
}
