#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

using namespace zv;

TEST(ScrollBar, ChangeRunsOnlyForNewValuesAndNests) {
    ScrollBar sb(Qt::Horizontal);
    sb.setRange(0, 100);
    std::vector<int> seen;
    QObject::connect(&sb, &ScrollBar::change, [&](int v) {
        seen.push_back(v);
        if (v == 50) sb.setValue(60);  // a handler that sets the bar nests at once
    });
    sb.setValue(10);
    sb.setValue(10);
    sb.setValue(50);
    EXPECT_EQ(seen, (std::vector<int>{10, 50, 60}));
    EXPECT_EQ(sb.value(), 60);
}

TEST(ScrollBar, MinAboveMaxAndRangeClamp) {
    ScrollBar sb(Qt::Vertical);
    sb.setRange(100, 0);  // the larger value at the top end
    EXPECT_EQ(sb.value(), 0);
    sb.setValue(80);
    EXPECT_EQ(sb.bar()->value(), 20);  // 20 steps down from the top
    sb.bar()->setValue(30);            // the student moves the thumb down
    EXPECT_EQ(sb.value(), 70);
    std::vector<int> seen;
    QObject::connect(&sb, &ScrollBar::change, [&](int v) { seen.push_back(v); });
    sb.setRange(50, 0);                // clamps 70 to 50 and reports it
    EXPECT_EQ(sb.value(), 50);
    EXPECT_EQ(seen, (std::vector<int>{50}));
    sb.setValue(500);
    EXPECT_EQ(sb.value(), 50);
}

TEST(Controls, LabelAndOptionEvents) {
    Label l;
    int changes = 0;
    QObject::connect(&l, &Label::changed, [&] { ++changes; });
    l.setCaption("a");
    l.setCaption("a");
    l.setCaption("b");
    EXPECT_EQ(changes, 2);

    QWidget host;
    OptionButton a("a", &host), b("b", &host);
    int clicksA = 0, clicksB = 0;
    QObject::connect(&a, &OptionButton::click, [&] { ++clicksA; });
    QObject::connect(&b, &OptionButton::click, [&] { ++clicksB; });
    a.setValue(true);
    a.setValue(true);
    b.setValue(true);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    EXPECT_FALSE(a.value());

    Gauge g;
    g.setRange(0, 10);
    g.setValue(2.5);
    EXPECT_EQ(g.value(), 2);
    g.setValue(99);
    EXPECT_EQ(g.value(), 10);
}

// A caption wider than its control is drawn in a narrower cut of its face, down to 70 %;
// one that fits, or one that carries an access key or markup, is drawn as Qt draws it.
TEST(Controls, CaptionsTooWideAreDrawnNarrower) {
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPixelSize(16);
    face.setBold(true);
    const QString caption = QStringLiteral("Heat of Hydrogenation:");
    const qreal need = QFontMetricsF(face).horizontalAdvance(caption);
    EXPECT_EQ(fittingFont(face, caption, need + 1), face);
    for (const double share : {0.95, 0.85, 0.75}) {
        const QFont cut = fittingFont(face, caption, need * share);
        EXPECT_LT(cut.stretch(), 100) << share;
        EXPECT_LE(QFontMetricsF(cut).horizontalAdvance(caption), need * share) << share;
    }
    EXPECT_EQ(fittingFont(face, caption, need / 2).stretch(), 70);   // no narrower than that
    EXPECT_EQ(fittingFont(face, "short\n" + caption, need * 0.85), fittingFont(face, caption, need * 0.85));

    // The label paints exactly what a plain label in the fitting cut paints; one that fits
    // or carries markup paints what Qt's label paints.
    const QSize size(int(need * 0.85), 24);
    const auto drawn = [&](QWidget&& w, const QFont& f, QSize at = QSize()) {
        w.setFont(f);
        w.resize(at.isValid() ? at : size);
        return w.grab().toImage();
    };
    const QImage wide = drawn(Label(caption), face);
    EXPECT_EQ(wide, drawn(QLabel(caption), fittingFont(face, caption, size.width())));
    EXPECT_NE(wide, drawn(QLabel(caption), face));
    EXPECT_EQ(drawn(Label(QStringLiteral("Heat")), face), drawn(QLabel(QStringLiteral("Heat")), face));
    const QString marked = QStringLiteral("<b>") + caption + QStringLiteral("</b>");
    EXPECT_EQ(drawn(Label(marked), face), drawn(QLabel(marked), face));

    // A wrapped caption needs only its longest word to fit a line.
    const QString heats = QStringLiteral("Heats of Hydrogenation");
    const QSize narrow(int(QFontMetricsF(face).horizontalAdvance(QStringLiteral("Hydrogenation")) * 0.9), 60);
    Label wrapped(heats);
    wrapped.setWordWrap(true);
    QLabel wrappedRef(heats);
    wrappedRef.setWordWrap(true);
    EXPECT_EQ(drawn(std::move(wrapped), face, narrow),
              drawn(std::move(wrappedRef), fittingFont(face, QStringLiteral("Hydrogenation"), narrow.width()), narrow));

    // A button's caption wraps between words; a word wider than the button is drawn narrower.
    const QString view = QStringLiteral("View Molecular Structure");
    const QSize button(int(QFontMetricsF(face).horizontalAdvance(QStringLiteral("Structure")) * 0.9) + 8, 60);
    const QFont buttonCut = fittingFont(face, QStringLiteral("Structure"), button.width() - 8);
    EXPECT_LT(buttonCut.stretch(), 100);
    EXPECT_EQ(drawn(CommandButton(view), face, button), drawn(CommandButton(view), buttonCut, button));

    // An option's caption beside its mark, the same way.
    OptionButton option(caption);
    option.setFont(face);
    option.resize(size);
    QStyleOptionButton opt;
    opt.initFrom(&option);
    opt.text = caption;
    const int room = option.style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, &option).width();
    QRadioButton optionRef(caption);
    optionRef.setFont(fittingFont(face, caption, room));
    optionRef.resize(size);
    EXPECT_EQ(option.grab().toImage(), optionRef.grab().toImage());
}

TEST(PictureBox, UserScaleInvertAndRetention) {
    PictureBox pb(nullptr, false);
    pb.resize(101, 51);
    pb.setScale(0, 10, 100, 0);  // y grows upwards
    pb.line(0, 5, 100, 5, Qt::red);
    EXPECT_EQ(pb.colorAt(50, 5), QColor(Qt::red));
    QPointF px = pb.toPixel(100, 0);
    EXPECT_DOUBLE_EQ(px.x(), 101);
    EXPECT_DOUBLE_EQ(px.y(), 51);
    // drawing the same line twice in invert mode restores the picture
    QImage before = pb.image();
    pb.drawMode = PictureBox::DrawMode::Invert;
    pb.line(10, 0, 10, 10, Qt::black);
    EXPECT_NE(pb.image(), before);
    pb.line(10, 0, 10, 10, Qt::black);
    EXPECT_EQ(pb.image(), before);
    pb.drawMode = PictureBox::DrawMode::Copy;
    pb.hide();
    pb.show();
    EXPECT_EQ(pb.colorAt(50, 5), QColor(Qt::red));
    pb.clear();
    EXPECT_EQ(pb.colorAt(50, 5), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(pb.leftX(), 0);  // clearing keeps the scale
    EXPECT_DOUBLE_EQ(pb.spanY(), -10);
}

TEST(Controls, GaugeDrawsBarAndNeedleOverItsPicture) {
    const QColor flask(0, 128, 0), fore(200, 0, 0);
    QImage pic(40, 40, QImage::Format_RGB32);
    pic.fill(flask);
    Gauge g;
    g.resize(40, 40);
    g.setRange(0, 100);
    g.setValue(50);
    g.setBarColor(fore);
    g.setStyle(Gauge::Style::VerticalBar);
    g.setPicture(pic);
    g.setInnerMargins(10, 5, 10, 5);  // the bar fills the lower half of x 10..29, y 5..34
    QImage shot = g.grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 30), fore);
    EXPECT_EQ(shot.pixelColor(20, 20), fore);
    EXPECT_EQ(shot.pixelColor(20, 19), flask);  // above the bar: the picture
    EXPECT_EQ(shot.pixelColor(5, 30), flask);   // beside the bar, in the margin
    EXPECT_EQ(shot.pixelColor(0, 0), flask);    // no outline over the picture

    // A needle at the range's low end lies along the bottom to the left; the dial's scale
    // is the picture's, so no arc is drawn over it.
    g.setInnerMargins(2, 2, 2, 2);
    g.setStyle(Gauge::Style::Needle);
    g.setValue(0);
    shot = g.grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 37), fore);
    EXPECT_EQ(shot.pixelColor(19, 21), flask);  // where the arc's top would be

    g.setPicture(QImage());  // back to the plain face
    g.setStyle(Gauge::Style::VerticalBar);
    shot = g.grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 10), QColor(Qt::white));
}

TEST(PictureBox, MaskAndSpriteCopies) {
    using Op = PictureBox::RasterOp;
    const QColor back(192, 192, 192), blue(0, 0, 255), ball(200, 60, 20);
    PictureBox pb(nullptr, false);
    pb.resize(20, 20);
    pb.setScale(0, 0, 20, 20);  // one unit a pixel
    pb.setBackground(back);
    pb.line(0, 5, 19, 5, blue);  // something for the sprite to cover and to keep
    // A 4 by 4 sprite: the ball fills the middle 2 by 2; the mask is black there, white round it.
    QImage mask(4, 4, QImage::Format_RGB32), sprite(4, 4, QImage::Format_RGB32);
    mask.fill(Qt::white);
    sprite.fill(Qt::black);
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x) {
            mask.setPixelColor(x, y, Qt::black);
            sprite.setPixelColor(x, y, ball);
        }
    const QImage before = pb.image();
    pb.copyPicture(mask, 4, 4, Op::And);
    pb.copyPicture(sprite, 4, 4, Op::Xor);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inBall = x >= 5 && x <= 6 && y >= 5 && y <= 6;
            ASSERT_EQ(pb.image().pixelColor(x, y), inBall ? ball : before.pixelColor(x, y)) << x << "," << y;
        }

    // Each operation bit by bit on red, green and blue, over grey C0 C0 C0.
    struct { Op op; QColor want; } ops[] = {
        {Op::Copy, QColor(0x0F, 0xF0, 0x33)}, {Op::And, QColor(0x00, 0xC0, 0x00)},
        {Op::Xor, QColor(0xCF, 0x30, 0xF3)},  {Op::Or, QColor(0xCF, 0xF0, 0xF3)},
    };
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(QColor(0x0F, 0xF0, 0x33));
    for (auto& c : ops) {
        pb.clear();
        pb.copyPicture(dot, 10, 10, c.op);
        EXPECT_EQ(pb.colorAt(10, 10), c.want) << int(c.op);
        EXPECT_EQ(pb.colorAt(11, 10), back);
    }
}

TEST(PictureBox, PictureBlocksArePlacedStretchedAndCut) {
    using Op = PictureBox::RasterOp;
    PictureBox pb(nullptr, false);
    pb.resize(20, 20);
    pb.setScale(0, 20, 20, 0);  // y grows upwards: (4, 16) is the pixel (4, 4)
    pb.setBackground(Qt::white);
    QImage two(2, 2, QImage::Format_RGB32);
    two.setPixelColor(0, 0, Qt::red);
    two.setPixelColor(1, 0, Qt::green);
    two.setPixelColor(0, 1, Qt::blue);
    two.setPixelColor(1, 1, Qt::black);
    pb.copyPicture(two, 4, 16, Op::Copy);
    EXPECT_EQ(pb.image().pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(pb.image().pixelColor(5, 5), QColor(Qt::black));

    // Stretched to 4 by 4 units: each picture pixel covers 2 by 2, never smoothed or flipped.
    pb.clear();
    pb.copyPicture(two, 10, 10, 4, 4, QRect(), Op::Copy);  // user square x 10..14, y 10..14: pixels 10..13, 6..9
    EXPECT_EQ(pb.image().pixelColor(10, 6), QColor(Qt::red));
    EXPECT_EQ(pb.image().pixelColor(13, 7), QColor(Qt::green));
    EXPECT_EQ(pb.image().pixelColor(11, 8), QColor(Qt::blue));
    EXPECT_EQ(pb.image().pixelColor(13, 9), QColor(Qt::black));
    EXPECT_EQ(pb.image().pixelColor(14, 9), QColor(Qt::white));
    // One column of the picture only.
    pb.clear();
    pb.copyPicture(two, 0, 20, 1, -2, QRect(1, 0, 1, 2), Op::Copy);  // y upwards: 2 units down is -2
    EXPECT_EQ(pb.image().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(pb.image().pixelColor(0, 1), QColor(Qt::black));
    EXPECT_EQ(pb.image().pixelColor(1, 0), QColor(Qt::white));

    // Partly outside: cut off at the edges; far outside or absurdly large: no harm.
    pb.clear();
    pb.copyPicture(two, 19, 1, Op::Copy);  // pixel (19, 19): only the red corner lands
    EXPECT_EQ(pb.image().pixelColor(19, 19), QColor(Qt::red));
    EXPECT_EQ(pb.image().pixelColor(18, 19), QColor(Qt::white));
    const QImage kept = pb.image();
    pb.copyPicture(two, -100, 100, Op::Xor);
    pb.copyPicture(two, 0, 1e300, 1e300, 1e300, QRect(), Op::Copy);
    pb.copyPicture(QImage(), 5, 5, Op::Copy);
    EXPECT_EQ(pb.image(), kept);
    pb.copyPicture(two, -1e12, 1e12, 2e12, -2e12, QRect(), Op::Copy);  // visits only the box's own pixels
    EXPECT_NE(pb.image(), kept);
}

// One sequence of drawing calls, with the drawing copied at a few points on the way: the
// copies and the end result must not depend on whether a batch shares one painter.
TEST(PictureBox, BatchDrawsTheSamePixelsAsSingleCalls) {
    const auto draw = [](PictureBox& pb, bool batched) {
        std::vector<QImage> copies;
        pb.resize(60, 40);
        pb.setScale(0, 40, 60, 0);
        pb.setBackground(Qt::white);
        std::optional<PictureBox::Batch> batch;
        if (batched) batch.emplace(pb);
        pb.line(0, 0, 60, 40, Qt::red);
        pb.fillSolid = true;
        pb.fillColor = Qt::yellow;
        pb.circle(20, 20, 8, Qt::blue);  // filled: the brush must not reach the next calls
        pb.fillSolid = false;
        pb.circle(40, 20, 8, Qt::darkGreen);
        pb.arc(30, 20, 12, Qt::magenta, -0.5, -2.5);
        pb.box(2, 2, 12, 12, Qt::cyan, true);
        pb.box(14, 2, 24, 12, Qt::black);
        copies.push_back(pb.image());  // must stay as it is while the batch goes on
        pb.drawMode = PictureBox::DrawMode::Xor;  // the mode must not outlive these calls
        pb.line(0, 20, 60, 20, Qt::green);
        pb.drawMode = PictureBox::DrawMode::Invert;
        pb.box(30, 30, 50, 38, Qt::black, true);
        pb.drawMode = PictureBox::DrawMode::Copy;
        pb.penWidth = 3;
        pb.point(5, 35, Qt::red);
        pb.lineTo(55, 35, Qt::blue);
        pb.penWidth = 1;
        pb.point(6, 30, Qt::black);
        pb.printAt(2, 28, QStringLiteral("Xy"));
        {
            PictureBox::Batch inner(pb);  // nested: the outer batch goes on after it
            pb.ellipse(30, 10, 6, Qt::darkRed, 0.5);
        }
        QImage two(2, 2, QImage::Format_RGB32);
        two.fill(Qt::black);
        pb.copyPicture(two, 10, 10, PictureBox::RasterOp::Xor);
        pb.line(0, 40, 60, 0, Qt::darkBlue);
        copies.push_back(pb.image());
        pb.resize(70, 50);  // the image grows while the batch is open
        pb.line(0, 0, 70, 40, Qt::gray);
        copies.push_back(pb.image());
        pb.setPicture(two);  // cleared to the picture, drawn with a painter of its own
        pb.clear();
        pb.circle(35, 25, 5, Qt::red);
        batch.reset();
        copies.push_back(pb.image());
        return copies;
    };
    PictureBox single(nullptr, false), batched(nullptr, false);
    const std::vector<QImage> a = draw(single, false);
    const std::vector<QImage> b = draw(batched, true);
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 4u);
    for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i] == b[i]) << "copy " << i;
    EXPECT_NE(a[0], a[1]);
    EXPECT_EQ(b[2].size(), QSize(70, 50));
    EXPECT_EQ(b[3].pixelColor(0, 0), QColor(Qt::black));  // the picture under the drawing
    // Every call kept working once the batch closed.
    batched.line(0, 20, 60, 20, Qt::red);
    EXPECT_EQ(batched.colorAt(30, 20), QColor(Qt::red));
}

// Many lines drawn at once must leave the picture as the same lines drawn one at a time, in
// each drawing mode and pen width: xor marks a pixel two lines share twice, so the lines
// must stay in their order and apart. A point's line and one with a bound past any scale
// are drawn as line() draws them, and the pen ends where the last line drawn ends.
TEST(PictureBox, LinesDrawWhatLineDrawsOneAtATime) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<QLineF> path = {{2, 2, 20, 30}, {20, 30, 20, 30}, {20, 30, 50, 5}, {50, 5, inf, 8},
                                      {50, 5, 58, 38}, {58, 38, 2, 2}};
    for (const PictureBox::DrawMode mode : {PictureBox::DrawMode::Copy, PictureBox::DrawMode::Xor})
        for (const int width : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", pen " << width);
            PictureBox one, all;
            for (PictureBox* pb : {&one, &all}) {
                pb->resize(60, 40);
                pb->setScale(0, 40, 60, 0);
                pb->setBackground(Qt::white);
                pb->clear();
                pb->drawMode = mode;
                pb->penWidth = width;
            }
            for (const QLineF& l : path) one.line(l.x1(), l.y1(), l.x2(), l.y2(), Qt::red);
            all.lines(path, Qt::red);
            EXPECT_EQ(all.image(), one.image());
            EXPECT_EQ(all.penX, 2);
            EXPECT_EQ(all.penY, 2);
        }
}

// A picture's transparent parts show what lies under it: the box's back colour under a
// background picture, the drawing under a copied block, and the drawing unchanged under a
// mask or sprite. Half transparent pixels mix in proportion.
TEST(PictureBox, TransparentPicturePartsShowWhatLiesUnder) {
    using Op = PictureBox::RasterOp;
    const QColor back(192, 192, 192), blue(0, 0, 255);
    // Left column clear, middle column opaque red, right column half transparent black.
    QImage pic(3, 1, QImage::Format_ARGB32);
    pic.setPixelColor(0, 0, QColor(255, 255, 255, 0));  // white, but fully transparent
    pic.setPixelColor(1, 0, QColor(255, 0, 0));
    pic.setPixelColor(2, 0, QColor(0, 0, 0, 128));
    const QColor halfOnBack(96, 96, 96);  // 192 * (255 - 128) / 255 = 95.6

    PictureBox pb(nullptr, false);
    pb.resize(10, 10);
    pb.setScale(0, 0, 10, 10);
    pb.setBackground(back);
    pb.setPicture(pic);
    EXPECT_EQ(pb.image().pixelColor(0, 0), back);
    EXPECT_EQ(pb.image().pixelColor(1, 0), QColor(Qt::red));
    EXPECT_EQ(pb.image().pixelColor(2, 0), halfOnBack);
    pb.clear();  // clearing draws the picture again the same way
    EXPECT_EQ(pb.image().pixelColor(0, 0), back);
    EXPECT_EQ(pb.image().pixelColor(2, 0), halfOnBack);
    pb.setPicture(QImage());

    const QColor halfOnBlue(0, 0, 127);  // 255 * (255 - 128) / 255
    struct { Op op; QColor clear, opaque, half; } ops[] = {
        {Op::Copy, blue, QColor(Qt::red), halfOnBlue},
        {Op::And, blue, QColor(0, 0, 0), QColor(0, 0, 127)},  // red & blue; half black on white & blue
        {Op::Xor, blue, QColor(255, 0, 255), blue},           // half black on black: black, xor keeps
        {Op::Or, blue, QColor(255, 0, 255), blue},
    };
    for (auto& c : ops) {
        pb.clear();
        pb.line(0, 5, 9, 5, blue);
        pb.copyPicture(pic, 3, 5, c.op);
        EXPECT_EQ(pb.colorAt(3, 5), c.clear) << int(c.op);
        EXPECT_EQ(pb.colorAt(4, 5), c.opaque) << int(c.op);
        EXPECT_EQ(pb.colorAt(5, 5), c.half) << int(c.op);
    }
}

// The options of one container read in one cut: the narrowest any of them needs. A caption
// that the narrowest cut cannot fit makes its control grow away from the side its text is
// aligned to where nothing stands there, else wrap where its height holds the lines.
TEST(Controls, OptionListsShareOneCutAndCaptionsTooLongGetRoom) {
    QWidget page;
    page.resize(600, 400);
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPixelSize(12);
    const auto option = [&](QWidget* parent, const QString& text, int y, int width) {
        auto* o = new OptionButton(text, parent);
        o->setFont(face);
        o->setGeometry(10, y, width, 20);
        return o;
    };
    QWidget list(&page);
    list.setGeometry(0, 0, 300, 200);
    OptionButton* a = option(&list, QStringLiteral("1-Butene"), 0, 120);
    OptionButton* b = option(&list, QStringLiteral("1-Methylcyclopentene"), 25, 120);
    OptionButton* c = option(&list, QStringLiteral("Propyne"), 50, 120);
    QWidget other(&page);  // a list of its own: its cut is its own
    other.setGeometry(300, 0, 300, 200);
    OptionButton* d = option(&other, QStringLiteral("Chlorine"), 0, 120);
    EXPECT_LT(captionFont(b).stretch(), 100);
    EXPECT_GE(captionFont(b).stretch(), kNarrowestStretch);
    EXPECT_EQ(captionFont(a), captionFont(b));
    EXPECT_EQ(captionFont(c), captionFont(b));
    EXPECT_EQ(captionFont(d), face);
    b->hide();  // a hidden option does not set the list's cut
    EXPECT_EQ(captionFont(a), face);
    b->show();

    // Too long for any cut: grows to the right, where there is room.
    const QString longCaption = QStringLiteral("Choose an element from the Terminal atom menu.");
    QFont narrowest = face;
    narrowest.setStretch(kNarrowestStretch);
    const int need = int(std::ceil(widestLine(narrowest, longCaption)));
    OptionButton* e = option(&list, longCaption, 100, 120);
    EXPECT_TRUE(makeRoomForCaption(e));
    EXPECT_EQ(e->x(), 10);
    EXPECT_GE(markedCaptionRoom(e).width(), need);
    EXPECT_FALSE(makeRoomForCaption(e));  // it fits now

    // A right-aligned label grows to the left, a centred one both ways.
    const auto label = [&](const QString& text, QRect at, Qt::Alignment align) {
        auto* l = new Label(text, &page);
        l->setFont(face);
        l->setAlignment(align);
        l->setGeometry(at);
        return l;
    };
    Label* right = label(longCaption, QRect(400, 250, 150, 16), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(makeRoomForCaption(right));
    EXPECT_EQ(right->geometry().right(), 549);
    EXPECT_GE(right->width(), need);
    Label* centred = label(longCaption, QRect(225, 280, 150, 16), Qt::AlignCenter);
    EXPECT_TRUE(makeRoomForCaption(centred));
    EXPECT_NEAR(centred->geometry().center().x(), 299.5, 1);

    // Blocked on its right and high enough for its lines: wraps. Blocked and one line high:
    // neither, and it stays as designed.
    Label* blockedHigh = label(longCaption, QRect(10, 300, 150, 60), Qt::AlignLeft | Qt::AlignVCenter);
    Label* blockedLow = label(longCaption, QRect(10, 370, 150, 16), Qt::AlignLeft | Qt::AlignVCenter);
    label(QStringLiteral("x"), QRect(165, 300, 20, 90), Qt::AlignLeft);
    EXPECT_TRUE(makeRoomForCaption(blockedHigh));
    EXPECT_TRUE(blockedHigh->wordWrap());
    EXPECT_EQ(blockedHigh->width(), 150);
    EXPECT_FALSE(makeRoomForCaption(blockedLow));
    EXPECT_EQ(blockedLow->geometry(), QRect(10, 370, 150, 16));
    EXPECT_FALSE(blockedLow->wordWrap());
}
