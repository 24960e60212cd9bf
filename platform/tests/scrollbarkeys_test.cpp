// The keys on a kit scroll bar that has the focus: the arrows move the thumb the way they
// point on either bar, whichever end Min stands at, Page Up and Page Down a large step the
// same ways, Home and End to the bar's ends; each press that moves the thumb reports one
// change, a press at the end none. The wheel scrolls as Qt's bar does.
#include "platform/scrollbar.h"
#include "platform/form.h"
#include "testing/barkeys.h"
#include <QSlider>
#include <QTextEdit>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace zv;

namespace {

// A bar of 200 pixels along, shown, with the focus, at the middle of its range; in a window
// laid out right to left, or drawn upside down, where a test asks for it.
struct FocusedBar {
    QWidget window;
    ScrollBar* bar;
    std::vector<int> changes;
    FocusedBar(Qt::Orientation o, int min, int max, bool rightToLeft = false, bool upsideDown = false)
        : bar(new ScrollBar(o, &window)) {
        if (rightToLeft) window.setLayoutDirection(Qt::RightToLeft);
        if (upsideDown) bar->bar()->setInvertedAppearance(true);
        window.resize(240, 240);
        bar->setGeometry(o == Qt::Horizontal ? QRect(10, 10, 200, 17) : QRect(10, 10, 17, 200));
        bar->setRange(min, max);
        bar->setSmallChange(5);
        bar->setLargeChange(20);
        bar->setValue((min + max) / 2);
        QObject::connect(bar, &ScrollBar::change, [this](int v) { changes.push_back(v); });
        window.show();
        bar->setFocus();
    }
    // The thumb's middle along the bar, in pixels from its left or top end.
    int thumbAt() const {
        const QRect t = bar->thumbRect();
        return bar->bar()->orientation() == Qt::Horizontal ? t.center().x() : t.center().y();
    }
    void press(Qt::Key key, bool repeat = false) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(bar->bar(), &e);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(bar->bar(), &up);
    }
};

struct Range {
    Qt::Orientation orientation;
    int min, max;
    std::string what() const {
        return (orientation == Qt::Horizontal ? "horizontal " : "vertical ") + std::to_string(min) + " to " + std::to_string(max);
    }
    // The value a step of `by` toward the right or bottom end gives from `v` (Max stands there).
    int towardEnd(int v, int by) const { return max > min ? v + by : v - by; }
};

const Range kRanges[] = {
    {Qt::Horizontal, 0, 100},
    {Qt::Horizontal, 100, 0},     // the larger value at the left
    {Qt::Horizontal, -300, 300},  // a bar through 0
    {Qt::Vertical, 0, 100},
    {Qt::Vertical, 100, 0},       // the larger value at the top
    {Qt::Vertical, 300, -300},
};

} // namespace

// Each key from the middle: the thumb moves the way the key points on the screen, by a small
// step for an arrow and a large one for a page key, and the value by the same step toward Min
// or Max, whichever stands that way; one change for each press.
TEST(ScrollBarKeys, EachKeyMovesTheThumbTheWayItPoints) {
    const struct {
        Qt::Key key;
        const char* name;
        int along;  // -1 toward the left or top end, +1 toward the right or bottom end
        int step;   // small 5, large 20
    } keys[] = {
        {Qt::Key_Left, "Left", -1, 5},         {Qt::Key_Up, "Up", -1, 5},
        {Qt::Key_Right, "Right", +1, 5},       {Qt::Key_Down, "Down", +1, 5},
        {Qt::Key_PageUp, "Page Up", -1, 20},   {Qt::Key_PageDown, "Page Down", +1, 20},
    };
    for (const Range& r : kRanges)
        for (const auto& k : keys) {
            SCOPED_TRACE(r.what() + ", " + k.name);
            FocusedBar b(r.orientation, r.min, r.max);
            const int middle = b.bar->value(), thumb = b.thumbAt();
            b.press(k.key);
            EXPECT_EQ(b.bar->value(), r.towardEnd(middle, k.along * k.step));
            EXPECT_EQ(b.changes, std::vector<int>{b.bar->value()});
            if (k.along > 0) EXPECT_GT(b.thumbAt(), thumb);
            else EXPECT_LT(b.thumbAt(), thumb);
        }
}

// Home and End take the thumb to the left or top end and to the other, to Min and to Max
// whichever way the range runs; at an end, a key that would move further reports nothing; a
// held arrow (its repeats) moves a step a press, each reported.
TEST(ScrollBarKeys, HomeAndEndReachTheEndsAndAKeyAtAnEndReportsNothing) {
    for (const Range& r : kRanges) {
        SCOPED_TRACE(r.what());
        FocusedBar b(r.orientation, r.min, r.max);
        const int middle = b.bar->value(), thumb = b.thumbAt();
        b.press(Qt::Key_End);
        EXPECT_EQ(b.bar->value(), r.max);
        EXPECT_GT(b.thumbAt(), thumb);
        const int endThumb = b.thumbAt();
        for (Qt::Key k : {Qt::Key_End, Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown}) b.press(k);
        EXPECT_EQ(b.changes, std::vector<int>{r.max});
        EXPECT_EQ(b.thumbAt(), endThumb);

        b.changes.clear();
        b.press(Qt::Key_Home);
        EXPECT_EQ(b.bar->value(), r.min);
        EXPECT_LT(b.thumbAt(), thumb);
        for (Qt::Key k : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp}) b.press(k);
        EXPECT_EQ(b.changes, std::vector<int>{r.min});

        b.changes.clear();
        b.bar->setValue(middle);
        for (int i = 0; i < 3; ++i) b.press(Qt::Key_Right, i > 0);
        EXPECT_EQ(b.changes, (std::vector<int>{middle, r.towardEnd(middle, 5), r.towardEnd(middle, 10), r.towardEnd(middle, 15)}));
    }
}

namespace {
// A bar whose Min stands at the right (a horizontal bar in a window laid out right to left, as
// every window of a program started with -reverse is, or one drawn the other way round) or at
// the bottom (a vertical bar drawn upside down); and, both at once, one whose Min stands at
// the left again.
struct Mirrored {
    Qt::Orientation orientation;
    int min, max;
    bool rightToLeft, upsideDown;
    std::string what() const {
        return Range{orientation, min, max}.what() + (rightToLeft ? ", right to left" : "") + (upsideDown ? ", drawn the other way round" : "");
    }
    bool minAtLeftOrTop() const { return orientation == Qt::Horizontal ? rightToLeft == upsideDown : !upsideDown; }
    int leftOrTopValue() const { return minAtLeftOrTop() ? min : max; }
    int rightOrBottomValue() const { return minAtLeftOrTop() ? max : min; }
    // The value a step of `by` toward the right or bottom end gives from `v`.
    int towardEnd(int v, int by) const { return rightOrBottomValue() > leftOrTopValue() ? v + by : v - by; }
};
const Mirrored kMirrored[] = {
    {Qt::Horizontal, 0, 100, true, false},   {Qt::Horizontal, 100, 0, true, false},
    {Qt::Horizontal, -300, 300, false, true}, {Qt::Vertical, 0, 100, false, true},
    {Qt::Vertical, 300, -300, false, true},  {Qt::Horizontal, 0, 100, true, true},
};
} // namespace

// On a bar whose Min stands at the right or the bottom the keys follow the screen as on any
// other: End takes the thumb to the right or bottom end, Min there, and Home to the other, Max;
// the arrows and page keys move it the way they point. A key at an end reports nothing.
TEST(ScrollBarKeys, EndAndHomeFollowTheScreenWhereMinStandsAtTheRightOrBottom) {
    for (const Mirrored& r : kMirrored) {
        SCOPED_TRACE(r.what());
        FocusedBar b(r.orientation, r.min, r.max, r.rightToLeft, r.upsideDown);
        const int middle = b.bar->value(), thumb = b.thumbAt();
        b.press(Qt::Key_End);
        EXPECT_EQ(b.bar->value(), r.rightOrBottomValue());
        EXPECT_GT(b.thumbAt(), thumb);
        const int endThumb = b.thumbAt();
        for (Qt::Key k : {Qt::Key_End, Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown}) b.press(k);
        EXPECT_EQ(b.changes, std::vector<int>{r.rightOrBottomValue()});
        EXPECT_EQ(b.thumbAt(), endThumb);

        b.changes.clear();
        b.press(Qt::Key_Home);
        EXPECT_EQ(b.bar->value(), r.leftOrTopValue());
        EXPECT_LT(b.thumbAt(), thumb);
        for (Qt::Key k : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp}) b.press(k);
        EXPECT_EQ(b.changes, std::vector<int>{r.leftOrTopValue()});

        const struct { Qt::Key key; int along, step; } keys[] = {
            {Qt::Key_Left, -1, 5}, {Qt::Key_Up, -1, 5}, {Qt::Key_Right, +1, 5},
            {Qt::Key_Down, +1, 5}, {Qt::Key_PageUp, -1, 20}, {Qt::Key_PageDown, +1, 20},
        };
        for (const auto& k : keys) {
            SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
            b.bar->setValue(middle);
            const int from = b.thumbAt();
            b.changes.clear();
            b.press(k.key);
            EXPECT_EQ(b.bar->value(), r.towardEnd(middle, k.along * k.step));
            EXPECT_EQ(b.changes, std::vector<int>{b.bar->value()});
            if (k.along > 0) EXPECT_GT(b.thumbAt(), from);
            else EXPECT_LT(b.thumbAt(), from);
        }
    }
}

// The wheel turned toward the student (down) moves the thumb toward the right or bottom end,
// as Qt's own bar does; the keys' handling leaves it alone.
TEST(ScrollBarKeys, TheWheelScrollsAsQtsBarDoes) {
    for (const Range& r : kRanges) {
        SCOPED_TRACE(r.what());
        FocusedBar b(r.orientation, r.min, r.max);
        QScrollBar plain(r.orientation);
        plain.setRange(0, std::abs(r.max - r.min));
        plain.setSingleStep(5);
        plain.setPageStep(20);
        plain.setValue(b.bar->bar()->value());
        const int thumb = b.thumbAt();
        for (QScrollBar* target : {b.bar->bar(), &plain}) {
            const QPoint at(5, 5);
            QWheelEvent down(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                             false);
            QApplication::sendEvent(target, &down);
        }
        EXPECT_EQ(b.bar->bar()->value(), plain.value());
        EXPECT_GT(b.thumbAt(), thumb);
        ASSERT_EQ(b.changes.size(), 1u);
        EXPECT_EQ(b.changes[0], b.bar->value());
    }
}

namespace {
// A window with a kit bar, a text box that scrolls, and a bar of Qt's own that takes the
// focus: what the test over every window's bars finds in it.
class barsProbe : public FormT<barsProbe> {
public:
    static constexpr const char* kName = "barsProbe";
    barsProbe() {
        setClientSizeTwips(4000, 3000);
        auto* kit = new ScrollBar(Qt::Horizontal, client());
        kit->setObjectName(QStringLiteral("kitBar"));
        kit->setGeometry(10, 10, 150, 17);
        kit->setRange(0, 100);
        auto* text = new QTextEdit(client());
        text->setGeometry(10, 40, 150, 40);
        text->setPlainText(QString(40, QLatin1Char('\n')));
        auto* own = new QSlider(Qt::Horizontal, client());
        own->setObjectName(QStringLiteral("ownBar"));
        own->setGeometry(10, 100, 150, 20);
    }
};
} // namespace

// The kit bar is pressed both ways and found sound; the bar of Qt's own that takes the keys is
// named, and the text box's bars are not.
TEST(ScrollBarKeys, TheTestOverEveryWindowNamesABarOutsideTheKit) {
    barsProbe* w = barsProbe::load();
    ASSERT_TRUE(w);
    w->show();
    QApplication::processEvents();
    BarKeyFindings found;
    pressArrowsOnEveryBar(w, found);
    EXPECT_EQ(found.checked, QStringList({"barsProbe kitBar"}));
    EXPECT_EQ(found.faults, QStringList({"barsProbe ownBar: a bar that takes the keys outside the kit's scroll bar"}));
    w->unload();
}
