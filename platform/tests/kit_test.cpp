#include "platform/kit.h"
#include "platform/picturebox.h"
#include "core/fonts.h"
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace zv;

TEST(Kit, ControlsStandAtTheirTwipsRectanglesWithTheirNames) {
    setTwipsPerPixel(15, 15);
    QWidget parent;
    Label* l = kit::label(&parent, "Label1", "Hello", 150, 300, 1500, 255, kit::face("MS Sans Serif", 9.75, true));
    EXPECT_EQ(l->objectName(), "Label1");
    EXPECT_EQ(l->geometry(), QRect(10, 20, 100, 17));
    EXPECT_TRUE(l->font().bold());
    QGroupBox* f = kit::frame(&parent, "Frame1", "Vary", 0, 0, 3000, 3000);
    OptionButton* o = kit::option(f, "opt1", "One", 150, 150, 1500, 300);
    EXPECT_EQ(o->parentWidget(), f);
    EXPECT_EQ(o->geometry(), QRect(10, 10, 100, 20));
    ScrollBar* s = kit::vbar(&parent, "bar", 100, 0, 1, 10, 40, 0, 0, 255, 1500);
    EXPECT_EQ(s->min(), 100);
    EXPECT_EQ(s->value(), 40);
    EXPECT_EQ(kit::leftTwipsOf(o), 150);
    QListWidget* list = kit::listBox(&parent, "List1", 300, 300, 1500, 750);
    SpinButton* spin = kit::spinButton(&parent, "Spin1", 1800, 300, 255, 375);
    EXPECT_EQ(list->objectName(), "List1");
    EXPECT_EQ(list->geometry(), QRect(20, 20, 100, 50));
    EXPECT_EQ(spin->geometry(), QRect(120, 20, 17, 25));
    // A control smaller than a pixel still takes one: 5 x 5 twips is 1 x 1 pixel, not 0 x 0.
    Label* dot = kit::label(&parent, "Dot", "", 150, 150, 5, 5, kit::face("MS Sans Serif", 9.75, false));
    EXPECT_EQ(dot->geometry(), QRect(10, 10, 1, 1));
    // Sizes round to the nearest pixel: 1000 x 250 twips is 66.7 x 16.7, so 67 x 17 (a cut
    // would give 66 x 16 and clip the last letters of a caption sized to fit).
    Label* odd = kit::label(&parent, "Odd", "", 150, 150, 1000, 250, kit::face("MS Sans Serif", 9.75, false));
    EXPECT_EQ(odd->size(), QSize(67, 17));
}

TEST(Kit, ImageControlTakesItsPicturesSize) {
    QWidget parent;
    QLabel* img = kit::image(&parent, "Image1", 300, 150);
    kit::showImage(img, QImage(37, 21, QImage::Format_RGB32));
    EXPECT_EQ(img->size(), QSize(37, 21));
    EXPECT_EQ(img->pos(), QPoint(20, 10));
    EXPECT_THROW(kit::loadInto(img, "ZVpicts\\no such picture.bmp"), std::exception);
}

// An image control shows its picture's clear parts as the window behind it, and its
// half-clear parts mixed with it.
TEST(Kit, ImageControlKeepsItsPicturesTransparency) {
    QWidget parent;
    parent.resize(60, 60);
    kit::setBackground(&parent, QColor(0, 128, 0));
    QImage pic(10, 10, QImage::Format_ARGB32);
    pic.fill(Qt::transparent);
    pic.setPixelColor(5, 5, QColor(255, 0, 0));
    pic.setPixelColor(6, 5, QColor(0, 0, 0, 128));
    QLabel* img = kit::image(&parent, "Image1", 150, 150);
    kit::showImage(img, pic);
    const QImage shot = parent.grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(0, 128, 0));
    EXPECT_EQ(shot.pixelColor(15, 15), QColor(255, 0, 0));
    EXPECT_NEAR(shot.pixelColor(16, 15).green(), 64, 1);  // 128 x (255 - 128) / 255
}

TEST(Kit, ButtonsAndLabelsReportTheMouseButton) {
    QWidget parent;
    CommandButton* b = kit::button(&parent, "Command1", "Go", 0, 0, 1500, 450);
    Label* l = kit::label(&parent, "Label1", "x", 0, 600, 1500, 450);
    parent.show();
    std::vector<int> seen;
    QObject::connect(b, &CommandButton::mouseClick, [&](int code) { seen.push_back(code); });
    QObject::connect(l, &Label::mouseClick, [&](int code) { seen.push_back(10 * code); });
    int plainClicks = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++plainClicks; });
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::RightButton);
    QTest::mouseClick(b, Qt::MiddleButton);
    QTest::mouseClick(l, Qt::RightButton);
    QTest::mouseClick(l, Qt::LeftButton);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 20, 10}));
    EXPECT_EQ(plainClicks, 1);  // clicked() stays the left button's
    b->setEnabled(false);
    QTest::mouseClick(b, Qt::RightButton);
    EXPECT_EQ(seen.size(), 5u);
}

// A picture box's mouse handlers take the same codes as the buttons: the button pressed or
// released, every button held during a move, and the shift keys as Shift 1, Ctrl 2, Alt 4.
TEST(Kit, PictureBoxesReportTheButtonsAndTheShiftKeys) {
    QWidget parent;
    PictureBox* p = kit::pictureBox(&parent, "Picture1", 0, 0, 1500, 1500);
    p->setMouseTracking(true);   // as the windows that follow the pointer set it
    parent.show();
    struct Seen { char kind; int button, shift; };
    std::vector<Seen> seen;
    QObject::connect(p, &PictureBox::mouseDown, [&](int b, int s, double, double) { seen.push_back({'d', b, s}); });
    QObject::connect(p, &PictureBox::mouseMove, [&](int b, int s, double, double) { seen.push_back({'m', b, s}); });
    QObject::connect(p, &PictureBox::mouseUp, [&](int b, int s, double, double) { seen.push_back({'u', b, s}); });
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers keys;
        Seen want;
    };
    const Case cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {'d', 1, 0}},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, {'d', 2, 3}},
        {QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, Qt::AltModifier, {'d', 4, 4}},
        {QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::MiddleButton, Qt::ControlModifier, {'m', 5, 2}},
        {QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::ShiftModifier | Qt::AltModifier, {'m', 0, 5}},
        {QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, Qt::NoModifier, {'u', 2, 0}},
    };
    for (const Case& c : cases) {
        const QPointF at(10, 10);
        QMouseEvent e(c.type, at, p->mapToGlobal(at), c.button, c.held, c.keys);
        seen.clear();
        QApplication::sendEvent(p, &e);
        ASSERT_EQ(seen.size(), 1u) << c.want.kind;
        EXPECT_EQ(seen[0].kind, c.want.kind);
        EXPECT_EQ(seen[0].button, c.want.button) << c.want.kind;
        EXPECT_EQ(seen[0].shift, c.want.shift) << c.want.kind;
    }
}

// A plot's ticks stand on its frame, whatever margin the plot keeps inside it: on the painted
// window, each is kTickLength pixels (or the length asked for) of the frame's colour in the
// one column (row) where the plot draws its value, the last of them against the frame's own
// pixel, and nothing else of the plot changes. The mirrors down from the top and in from the
// right stand the same way and are not recorded. A tick at a value beyond the scale draws
// nothing, and is recorded.
TEST(Kit, TicksStandOnTheFrameInTheColumnOrRowOfTheirValue) {
    QWidget window;
    window.resize(140, 140);
    kit::setWindowBackground(&window, QColor(192, 192, 192));
    PictureBox* plot = kit::plotArea(&window, "plot", 150, 150, 1545, 1545);  // at 10, 10; 103 pixels, 101 inside
    ASSERT_EQ(plot->contentsRect(), QRect(1, 1, 101, 101));
    // 12 units of margin each way: x = 0 lies 10/120 of 101 pixels = 8.42 in, the column 8;
    // y = 0 lies 110/120 of 101 = 92.58 down, the row 92.
    plot->setScale(-10, 110, 110, -10);
    enum Kind { Across, Up, Down, Mirrored };
    const struct {
        Kind kind;
        double value;
        QPoint first;  // the tick's pixel against the frame, in the window
        QPoint inward;
        int length;
    } cases[] = {
        {Across, 0, {11 + 8, 11 + 100}, {0, -1}, kit::kTickLength},
        {Up, 0, {11 + 0, 11 + 92}, {1, 0}, kit::kTickLength},
        // 100 lies 110/120 of 101 = 92.58 across (the column 92) and 10/120 of 101 = 8.42
        // down (the row 8).
        {Across, 100, {11 + 92, 11 + 100}, {0, -1}, kit::kTickLength},
        {Up, 100, {11 + 0, 11 + 8}, {1, 0}, kit::kTickLength},
        {Across, 100, {11 + 92, 11 + 100}, {0, -1}, 2 * kit::kTickLength},
        {Down, 100, {11 + 92, 11 + 0}, {0, 1}, kit::kTickLength},
        {Mirrored, 0, {11 + 100, 11 + 92}, {-1, 0}, kit::kTickLength},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.value << " " << c.length);
        plot->clear();
        switch (c.kind) {
        case Across: kit::tickAcross(plot, c.value, c.length); break;
        case Up: kit::tickUp(plot, c.value); break;
        case Down: kit::tickDown(plot, c.value); break;
        case Mirrored: kit::tickUpMirrored(plot, c.value); break;
        }
        const QImage shot = window.grab().toImage();
        QSet<QPoint> tick;
        for (int i = 0; i < c.length; ++i) tick.insert(c.first + c.inward * i);
        EXPECT_EQ(shot.pixelColor(c.first - c.inward), kit::kFrameEdge);  // the frame it stands on
        for (int y = 11; y <= 111; ++y)
            for (int x = 11; x <= 111; ++x)
                ASSERT_EQ(shot.pixelColor(x, y), tick.contains(QPoint(x, y)) ? kit::kFrameEdge : QColor(Qt::white))
                    << x << ", " << y;
        if (c.kind == Down || c.kind == Mirrored) {
            EXPECT_TRUE(plot->ticks().empty());
            continue;
        }
        ASSERT_EQ(plot->ticks().size(), 1u);
        EXPECT_EQ(plot->ticks().front().value, c.value);
        EXPECT_EQ(plot->ticks().front().axis, c.kind == Across ? Qt::Horizontal : Qt::Vertical);
    }
    plot->clear();
    kit::tickAcross(plot, 200);
    kit::tickUp(plot, -50);
    const QImage& drawing = plot->image();
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x) ASSERT_EQ(drawing.pixelColor(x, y), QColor(Qt::white));
    EXPECT_EQ(plot->ticks().size(), 2u);
}

TEST(Kit, LostFocusRunsWhenAnotherControlTakesTheFocus) {
    QWidget parent;
    ScrollBar* s = kit::hbar(&parent, "bar", 0, 10, 1, 2, 0, 0, 0, 1500, 255);
    CommandButton* b = kit::button(&parent, "Command1", "Go", 0, 600, 1500, 450);
    parent.show();
    QApplication::setActiveWindow(&parent);
    int lost = 0;
    kit::onLostFocus(s, [&] { ++lost; });
    QTest::mouseClick(s->bar(), Qt::LeftButton);  // the bar takes the focus when clicked
    EXPECT_TRUE(s->bar()->hasFocus());
    b->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(lost, 1);
}

TEST(Kit, ButtonCaptionsWiderThanTheButtonWrap) {
    QWidget parent;
    CommandButton* shortOne = kit::button(&parent, "Command1", "Go", 0, 0, 1500, 450);
    CommandButton* longOne = kit::button(&parent, "Command2", "View Molecular Structure", 0, 600, 1100, 600);
    parent.show();
    EXPECT_FALSE(shortOne->wrapsCaption());
    EXPECT_TRUE(longOne->wrapsCaption());
    // Wrapped, the caption is drawn: some pixels in the middle rows differ from the bevel.
    QImage img = longOne->grab().toImage();
    const QColor corner = img.pixelColor(img.width() / 2, 3);
    int ink = 0;
    for (int x = 5; x < img.width() - 5; ++x)
        for (int y = 6; y < img.height() - 6; ++y) ink += img.pixelColor(x, y) != corner;
    EXPECT_GT(ink, 20);
}

namespace {
// Dark pixels of a text drawn in black on white in face f.
int ink(const QFont& f, const QString& text) {
    QImage img(200, 80, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 200, 80), Qt::AlignCenter, text);
    p.end();
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
    return dark;
}
} // namespace

// Every face a window may name draws the Greek letters the windows show (a Symbol-encoded
// font, installed on many desktops, would leave them blank), and the Latin ones.
TEST(Kit, EveryDesignedFaceDrawsGreekAndLatinLetters) {
    const QString letters[] = {QStringLiteral("\u03b1"), QStringLiteral("\u03b2"), QStringLiteral("\u03b3"),
                               QStringLiteral("\u0394"), QStringLiteral("\u03c0"), QStringLiteral("\u03c3"),
                               QStringLiteral("A"), QStringLiteral("g")};
    ASSERT_FALSE(faceSubstitutes().empty());
    for (const FaceSubstitute& s : faceSubstitutes())
        for (const QString& letter : letters) {
            const QFont f = kit::face(s.face, 18);
            EXPECT_GT(ink(f, letter), 10) << s.face.toStdString() << " " << letter.toStdString();
            EXPECT_TRUE(QFontMetrics(f).inFontUcs4(letter.toUcs4().first()))
                << s.face.toStdString() << " " << letter.toStdString();
        }
}

// A text put into a box whose window is not shown yet is laid out at the width the box is
// shown at: the window's first showing gives the box no other width, so the text, which may
// be 256 KB in one paragraph, is laid out once and not a second time.
TEST(Kit, AWholeTextIsLaidOutAtTheWidthItIsShownAt) {
    QWidget window;
    window.resize(500, 560);
    auto* box = new QPlainTextEdit(&window);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    kit::place(box, &window, 600, 840, 6015, 6135);
    const QString text = QStringLiteral("Words of a paragraph that wraps. ").repeated(300);
    kit::showWholeText(box, text);
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(box->document()->documentLayout());
    ASSERT_NE(layout, nullptr);
    const QTextLayout* laidOut = box->document()->firstBlock().layout();
    const int lines = laidOut->lineCount();
    ASSERT_GT(lines, 1);
    const qreal width = laidOut->lineAt(0).width();
    int relayouts = 0;
    QObject::connect(layout, &QAbstractTextDocumentLayout::update, [&] { ++relayouts; });
    window.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(laidOut->lineCount(), lines);
    EXPECT_EQ(laidOut->lineAt(0).width(), width);
    EXPECT_LE(width, box->viewport()->width());
    EXPECT_GT(width, box->viewport()->width() - 20);
    EXPECT_EQ(relayouts, 0);
    EXPECT_EQ(box->toPlainText(), text);
    EXPECT_EQ(box->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}
