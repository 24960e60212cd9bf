// The walk that every window's readability, plot and wording tests and the handler timings
// take (testing/windowwalk.h, testing/walkactions.h), walked over a small window holding one
// control of each kind the program's windows use: it must take every action there is, in
// the states a student reaches them in (a push button again after any step that enables it,
// a spin button to both ends of its value, a scroll bar swept through its values in the
// opening state and after each option), and leave out only what is not the window's own;
// walk the window one of them opens from each state that opens it showing something else,
// naming that state in what it looks at there, and windows opened three deep but no deeper;
// let timers run to their end or to the walk's bound; and find a plot that a sweep crowds.
// The readability walk's checks of the waiting find a window shown by hand and one left
// disabled with nothing over it, and nothing where the shell's calls opened the window.
#include "app/tests/waitingcheck.h"
#include "app/tests/walkstage.h"
#include "testing/walkactions.h"
#include "platform/axisnumbers.h"
#include "platform/controls.h"
#include "platform/kit.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "platform/scrollbar.h"
#include "testing/plotcheck.h"
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace zv;

namespace {

// What the windows' handlers saw, by what they saw, across every opening of the window; and
// every value the probe's scroll bar reported, in turn.
std::map<QString, int> seen;
std::vector<int> barValues;

// The interval of the probes' timers, in milliseconds: an hour, which no walk outlasts, so
// that only the ticks the walk delivers run them.
constexpr int kNoWalkOutlasts = 3600 * 1000;

// A window another opens, with one control of its own and a Done that hides it (a dialog
// that hides in place of closing); it names what its opener had chosen when it opened it.
class WalkNotes : public FormT<WalkNotes> {
public:
    static constexpr const char* kName = "walknotes";
    WalkNotes() {
        setClientSizeTwips(4000, 1500);
        topic = new Label(QString(), client());
        topic->setObjectName(QStringLiteral("topic"));
        topic->setGeometry(10, 10, 200, 20);
        auto* count = new CommandButton(QStringLiteral("Count"), client());
        count->setObjectName(QStringLiteral("count"));
        count->setGeometry(10, 40, 80, 24);
        connect(count, &QPushButton::clicked, this, [] { ++seen["counted"]; });
        auto* done = new CommandButton(QStringLiteral("Done"), client());
        done->setObjectName(QStringLiteral("done"));
        done->setGeometry(100, 40, 80, 24);
        connect(done, &QPushButton::clicked, this, [this] { hide(); });
    }
    Label* topic = nullptr;
};

// A panel that takes every mouse event that reaches it, as a picture does: what is pressed
// on it reaches the window only through the window's own grab of the mouse.
class Panel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
};

// One control of each kind, each handler noting what reached it: a menu item; a label that
// tells the mouse buttons apart; a list of three rows that reads clicks and double clicks; a
// grid of four rows, two of them filled, and two columns, that reads keys; a picture that
// takes clicks, double clicks and keys, and one that reads only presses (a second press picks
// what the first pointed at); a label that follows the pointer; a label the window drags (an
// ion moved over the panel it stands on, the window following the mouse and the keyboard it
// takes, Escape giving the drag up); a text box; a scroll bar; two options, one of them
// captioned as a way out might be; a Done that closes the window (the way back, though its
// caption names none), made before the other buttons; a heating that runs three ticks of
// its timer and stands disabled until the data are cleared or the scroll bar is turned to
// its far end, a button whose caption reads like a way out but acts in the window, a
// burette that runs while it is held, one that opens the notes, one that clears, a check
// box, and a spin button that counts from 0 to 3 and shows the count.
class WalkProbe : public FormT<WalkProbe> {
public:
    static constexpr const char* kName = "walkprobe";
    WalkProbe() {
        setClientSizeTwips(10500, 7500);
        QWidget* c = client();
        QMenu* show = menuBar()->addMenu(QStringLiteral("Show"));
        connect(show->addAction(QStringLiteral("Grid Lines")), &QAction::triggered, this, [] { ++seen["menu item"]; });

        auto* tap = new Label(QStringLiteral("Tap"), c);
        tap->setObjectName(QStringLiteral("tap"));
        tap->setGeometry(10, 30, 60, 20);
        connect(tap, &Label::mouseClick, this, [](int button) { ++seen[QStringLiteral("tap with button %1").arg(button)]; });

        auto* rows = new QListWidget(c);
        rows->setObjectName(QStringLiteral("rows"));
        rows->addItems({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
        rows->setGeometry(10, 60, 120, 80);
        connect(rows, &QListWidget::itemClicked, this, [](QListWidgetItem* item) { ++seen["row " + item->text()]; });
        connect(rows, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem* item) { ++seen["row " + item->text() + " twice"]; });

        grid = new QTableWidget(4, 2, c);
        grid->setObjectName(QStringLiteral("grid"));
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->horizontalHeader()->hide();  // as the program's grids stand: cells only
        grid->verticalHeader()->hide();
        for (int r = 0; r < 2; ++r)
            for (int col = 0; col < 2; ++col) grid->setItem(r, col, new QTableWidgetItem(QString::number(r + col)));
        grid->setGeometry(140, 60, 160, 100);
        connect(grid, &QTableWidget::clicked, this, [](const QModelIndex& i) {
            ++seen[QStringLiteral("cell %1, %2").arg(i.row() + 1).arg(i.column() + 1)];
        });
        grid->installEventFilter(this);

        picture = new PictureBox(c);
        picture->setObjectName(QStringLiteral("picture"));
        picture->setGeometry(310, 60, 100, 80);
        picture->setFocusPolicy(Qt::ClickFocus);
        picture->installEventFilter(this);
        connect(picture, &PictureBox::clicked, this, [] { ++seen["picture clicked"]; });
        connect(picture, &PictureBox::dblClick, this, [] { ++seen["picture double-clicked"]; });
        auto* pad = new PictureBox(c);
        pad->setObjectName(QStringLiteral("pad"));
        pad->setGeometry(420, 60, 60, 60);
        connect(pad, &PictureBox::mouseDown, this,
                [](int button) { ++seen[QStringLiteral("pad pressed with button %1").arg(button)]; });

        tracker = new Label(QStringLiteral("Reading"), c);
        tracker->setObjectName(QStringLiteral("tracker"));
        tracker->setGeometry(10, 150, 100, 40);
        tracker->setMouseTracking(true);
        tracker->installEventFilter(this);

        auto* panel = new Panel(c);
        panel->setGeometry(120, 165, 60, 40);
        handle = new Label(QStringLiteral("F"), panel);
        handle->setObjectName(QStringLiteral("handle"));
        handle->setGeometry(5, 5, 30, 30);
        handle->installEventFilter(this);
        c->installEventFilter(this);

        auto* amount = new QLineEdit(c);
        amount->setObjectName(QStringLiteral("amount"));
        amount->setGeometry(10, 210, 80, 22);
        connect(amount, &QLineEdit::returnPressed, this, [amount] { ++seen["amount " + amount->text()]; });

        auto* bar = new ScrollBar(Qt::Horizontal, c);
        bar->setObjectName(QStringLiteral("bar"));
        bar->setGeometry(100, 210, 200, 18);
        bar->setRange(0, 100);
        connect(bar, &ScrollBar::change, this, [this](int v) {
            barValues.push_back(v);
            if (v == 100) heat->setEnabled(true);  // the burner turned up lights again
        });

        molarity = new OptionButton(QStringLiteral("Molarity and Molecular Weight"), c);
        molarity->setObjectName(QStringLiteral("molarity"));
        molarity->setGeometry(10, 240, 240, 20);
        connect(molarity, &OptionButton::click, this, [] { ++seen["molarity chosen"]; });
        density = new OptionButton(QStringLiteral("Density and Volume"), c);
        density->setObjectName(QStringLiteral("density"));
        density->setGeometry(10, 262, 240, 20);
        connect(density, &OptionButton::click, this, [] { ++seen["density chosen"]; });

        auto* done = new CommandButton(QStringLiteral("Done"), c);
        done->setObjectName(QStringLiteral("done"));
        done->setGeometry(600, 240, 60, 24);
        connect(done, &QPushButton::clicked, this, [this] {
            ++seen["done"];
            unload();
        });
        // The heating runs three ticks of its timer, then stops; the button waits for Clear.
        timer = new QTimer(this);
        timer->setInterval(kNoWalkOutlasts);
        connect(timer, &QTimer::timeout, this, [this] {
            ++seen["tick"];
            if (++ticks == 3) timer->stop();
        });
        heat = new CommandButton(QStringLiteral("Heat"), c);
        heat->setObjectName(QStringLiteral("heat"));
        heat->setGeometry(260, 240, 80, 24);
        connect(heat, &QPushButton::clicked, this, [this] {
            ++seen[QStringLiteral("heat after ") + chosen()];
            heat->setEnabled(false);
            ticks = 0;
            timer->start();
        });
        auto* gap = new CommandButton(QStringLiteral("Close the Gap"), c);
        gap->setObjectName(QStringLiteral("gap"));
        gap->setGeometry(350, 240, 100, 24);
        connect(gap, &QPushButton::clicked, this, [] { ++seen["gap closed"]; });
        // The burette runs while its button is held down, and never stops by itself.
        flow = new QTimer(this);
        flow->setInterval(kNoWalkOutlasts);
        connect(flow, &QTimer::timeout, this, [] { ++seen["drop"]; });
        auto* fill = new CommandButton(QStringLiteral("Fill"), c);
        fill->setObjectName(QStringLiteral("fill"));
        fill->setGeometry(460, 240, 60, 24);
        connect(fill, &QPushButton::pressed, flow, qOverload<>(&QTimer::start));
        connect(fill, &QPushButton::released, flow, &QTimer::stop);
        auto* notes = new CommandButton(QStringLiteral("Notes"), c);
        notes->setObjectName(QStringLiteral("notes"));
        notes->setGeometry(530, 240, 60, 24);
        connect(notes, &QPushButton::clicked, this, [this] {
            if (WalkNotes* n = WalkNotes::show()) n->topic->setCaption(QStringLiteral("Notes on ") + chosen());
        });
        auto* clear = new CommandButton(QStringLiteral("Clear Data"), c);
        clear->setObjectName(QStringLiteral("clear"));
        clear->setGeometry(550, 270, 80, 24);
        connect(clear, &QPushButton::clicked, this, [this] {
            ++seen["cleared"];
            heat->setEnabled(true);
        });
        auto* overlay = new CheckBox(QStringLiteral("Overlay"), c);
        overlay->setObjectName(QStringLiteral("overlay"));
        overlay->setGeometry(260, 270, 100, 20);
        connect(overlay, &CheckBox::click, this, [](int v) { ++seen[QStringLiteral("overlay %1").arg(v)]; });
        auto* turns = new SpinButton(Qt::Vertical, c);
        turns->setObjectName(QStringLiteral("turns"));
        turns->setGeometry(370, 270, 16, 30);
        auto* count = new Label(QStringLiteral("0"), c);
        count->setObjectName(QStringLiteral("count"));
        count->setGeometry(390, 275, 20, 20);
        const auto turn = [this, count](int by) {
            turned = std::clamp(turned + by, 0, 3);
            count->setCaption(QString::number(turned));
            ++seen[QStringLiteral("turns at %1").arg(turned)];
        };
        connect(turns, &SpinButton::spinUp, this, [turn] { turn(1); });
        connect(turns, &SpinButton::spinDown, this, [turn] { turn(-1); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto* mouse = dynamic_cast<QMouseEvent*>(e);
        if (o == grid && e->type() == QEvent::KeyPress) ++seen["key in grid"];
        if (o == picture && e->type() == QEvent::KeyPress) ++seen["key on picture"];
        if (o == tracker && e->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) ++seen["pointer over tracker"];
        if (o == handle && e->type() == QEvent::MouseButtonPress) {
            // The window follows the drag from here: the mouse and the keyboard are its own.
            ++seen["handle pressed"];
            dragging = true;
            client()->grabMouse();
            client()->grabKeyboard();
            return true;
        }
        if (o == client() && dragging) {
            switch (e->type()) {
            case QEvent::MouseMove:
                if (mouse->buttons() & Qt::LeftButton) ++seen["handle moved"];
                return true;
            case QEvent::MouseButtonRelease: endDrag("handle let go"); return true;
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) endDrag("handle given up");
                return true;
            default: break;
            }
        }
        return FormT::eventFilter(o, e);
    }

private:
    QString chosen() const {
        return molarity->isChecked() ? QStringLiteral("molarity") : density->isChecked() ? QStringLiteral("density") : QStringLiteral("nothing");
    }
    void endDrag(const char* how) {
        ++seen[how];
        dragging = false;
        client()->releaseMouse();
        client()->releaseKeyboard();
    }
    QTableWidget* grid = nullptr;
    PictureBox* picture = nullptr;
    Label* tracker = nullptr;
    Label* handle = nullptr;
    OptionButton* molarity = nullptr;
    OptionButton* density = nullptr;
    CommandButton* heat = nullptr;
    QTimer* timer = nullptr;
    QTimer* flow = nullptr;
    int ticks = 0;
    int turned = 0;
    bool dragging = false;
};

// Registered for one test: the other tests walk the program's own windows.
template <class... W>
struct Registered {
    Registered() { (W::registerForm(), ...); }
    ~Registered() {
        walk::unloadEveryWindow();
        (Forms::remove(QString::fromLatin1(W::kName)), ...);
    }
};

} // namespace

TEST(Walk, TakesEveryActionOfEachKindInTheStatesAStudentReachesThemIn) {
    const Registered<WalkProbe, WalkNotes> registered;
    seen.clear();
    barValues.clear();
    QStringList steps;  // as the steps looked at after them are described
    walk::everyAction(
        walk::Route{QStringLiteral("walkprobe"), {}}, [](walk::Opening& o, const walk::Kind& kind, int i) { return kind.take(o, i); },
        [&](walk::Opening&, const QString& step, const std::vector<QPointer<Form>>&) { steps << step; });

    const QString molarity = QStringLiteral("choosing \"Molarity and Molecular Weight\""),
                  density = QStringLiteral("choosing \"Density and Volume\""),
                  heatAgain = QStringLiteral(", then clicking \"Heat\" once enabled"),
                  swept = QStringLiteral("scroll bar bar swept from 0 to 100 in 100 steps");
    const QStringList expected = {
        // The push buttons and spin arrows in the opening state first (a plot drawn from what
        // it opens with); Done, the way out, is taken once (nothing is looked at after it),
        // and the window opened afresh after it.
        "clicking \"Heat\" in the opening state",
        "clicking \"Close the Gap\" in the opening state",
        "clicking \"Fill\" in the opening state held for 20 ticks",
        "clicking \"Notes\" in the opening state",
        "clicking turns \"up\" in the opening state",
        "clicking turns \"down\" in the opening state",
        // The bar swept through every value: at its far end it enables the heating.
        swept + " in the opening state",
        swept + " in the opening state" + heatAgain,
        "menu item \"Grid Lines\"",
        "clicking label tap \"Tap\"",
        "choosing \"first\" in rows",
        "choosing \"second\" in rows",
        "choosing \"third\" in rows",
        // The first row, the first empty row and the last, not the second.
        "clicking cell 1, 1 of grid",
        "clicking cell 1, 2 of grid",
        "clicking cell 3, 1 of grid",
        "clicking cell 3, 2 of grid",
        "clicking cell 4, 1 of grid",
        "clicking cell 4, 2 of grid",
        "clicks on picture",
        "clicks on pad",
        // The list's first and last rows, the pictures in their middle and near each corner
        // (the pad that reads only presses too).
        "double click on \"first\" in rows",
        "double click on \"third\" in rows",
        "double clicks on picture",
        "double clicks on pad",
        "right click on tap",
        "right click on pad",
        "pointer over tracker",
        "dragging handle",
        "dragging handle, given up by Escape",
        "typing \"1\" in amount",
        "key \"a\" on picture",
        "keys in grid",
        "scroll bar bar at 25",
        // The burner turned up enables the heating again: it is heated again right away.
        "scroll bar bar at 100",
        "scroll bar bar at 100" + heatAgain,
        "scroll bar bar at 0",
        "scroll bar bar at 50",
        // From 0 to 3, back to 0, and to 2.
        "spin button turns held up to its end (3 clicks)",
        "spin button turns held down to its end (3 clicks)",
        "spin button turns back to its middle (1 click down from its top)",
        // Again once the steps above changed what the window shows; the heating waits.
        "clicking \"Close the Gap\"",
        "clicking \"Fill\" held for 20 ticks",
        "clicking \"Notes\"",
        "clicking \"Overlay\"",
        "clicking turns \"up\"",
        "clicking turns \"down\"",
        molarity,
        // The heating stands disabled: cleared, which enables it, and heated at this choice.
        "clicking \"Close the Gap\" after " + molarity,
        "clicking \"Fill\" after " + molarity + " held for 20 ticks",
        "clicking \"Notes\" after " + molarity,
        "clicking turns \"up\" after " + molarity,
        "clicking turns \"down\" after " + molarity,
        swept + " after " + molarity,
        swept + " after " + molarity + heatAgain,
        "clicking \"Clear Data\" after " + molarity,
        "clicking \"Clear Data\" after " + molarity + heatAgain,
        density,
        "clicking \"Close the Gap\" after " + density,
        "clicking \"Fill\" after " + density + " held for 20 ticks",
        "clicking \"Notes\" after " + density,
        "clicking turns \"up\" after " + density,
        "clicking turns \"down\" after " + density,
        swept + " after " + density,
        swept + " after " + density + heatAgain,
        "clicking \"Clear Data\" after " + density,
        "clicking \"Clear Data\" after " + density + heatAgain,
        // The last clearing enables the heating too.
        "clicking \"Clear Data\"",
        "clicking \"Clear Data\"" + heatAgain,
    };
    EXPECT_EQ(steps, expected);

    // Each step reached its control: a picture clicked at its five points and double
    // clicked in its middle (the pad, which reads presses, pressed by the double click's
    // first press), the pointer passed over at five, a drag pressed, moved in four steps and
    // let go, one given up after two, five keys in the grid, the timer of each heating run to
    // its end (three ticks), the burette held for twenty at each of four presses, the spin
    // button's count at both its ends.
    const std::map<QString, int> reached = {
        {"menu item", 1},
        {"tap with button 1", 1},
        {"tap with button 2", 1},
        {"row first", 2},  // chosen, and by the first click of the double click
        {"row first twice", 1},
        {"row second", 1},
        {"row third", 2},
        {"row third twice", 1},
        {"cell 1, 1", 1},
        {"cell 1, 2", 1},
        {"cell 3, 1", 1},
        {"cell 3, 2", 1},
        {"cell 4, 1", 1},
        {"cell 4, 2", 1},
        // Five clicks, and the first press of each of five double clicks at the same points.
        {"picture clicked", 10},
        {"picture double-clicked", 5},
        {"pad pressed with button 1", 10},
        {"pad pressed with button 2", 5},
        {"key on picture", 1},
        {"pointer over tracker", 5},
        {"handle pressed", 2},
        {"handle moved", 6},
        {"handle let go", 1},
        {"handle given up", 1},
        {"amount 1", 1},
        {"key in grid", 5},
        {"heat after nothing", 3},
        {"heat after molarity", 2},
        {"heat after density", 3},  // at the last clearing too, density still chosen
        {"tick", 24},
        {"drop", 80},
        {"gap closed", 4},
        {"done", 1},
        {"overlay 1", 1},
        {"molarity chosen", 1},
        {"density chosen", 1},
        {"cleared", 3},
        // Up in the opening round (1) and down (0); held up to 3, the fourth click changing
        // nothing (1, 2, 3, 3); held down to 0 likewise (2, 1, 0, 0); up to 3 again (1, 2, 3,
        // 3) and one down (2); then up and down in the buttons' turn and after each option
        // (3, 2 three times).
        {"turns at 0", 3},
        {"turns at 1", 4},
        {"turns at 2", 7},
        {"turns at 3", 7},
    };
    EXPECT_EQ(seen, reached);

    // Every value of the bar reached its handler, by its small step: from 0, where it opens
    // (so that 0 itself reports nothing), to its far end in the opening state; a quarter
    // along, its end, its start and its middle in the scroll bars' turn; and from 0 to its
    // end again after each option.
    const auto upFrom = [](int first, std::vector<int>& to) {
        for (int v = first; v <= 100; ++v) to.push_back(v);
    };
    std::vector<int> values;
    upFrom(1, values);
    values.insert(values.end(), {25, 100, 0, 50});
    upFrom(0, values);
    upFrom(0, values);
    EXPECT_EQ(barValues, values);
}

// The window a step opens is walked from the state that step left, and again from each
// later step that opens it showing something else: the notes on nothing (not again when the
// later round opens them on nothing once more), on molarity and on density, each step of
// each walk naming the state they were opened from. Its Done hides it: a way out, after
// which it is opened afresh by the same steps.
TEST(Walk, WalksAWindowFromEachStateThatOpensItShowingSomethingElse) {
    const Registered<WalkProbe, WalkNotes> registered;
    QStringList looks;
    walk::Walker([&](Form*, const QString& name, const QString& step) {
        if (name == QLatin1String("walknotes")) looks << step;
    }).walk(walk::Route{QStringLiteral("walkprobe"), {}});

    const QString molarity = QStringLiteral("choosing \"Molarity and Molecular Weight\""),
                  density = QStringLiteral("choosing \"Density and Volume\"");
    // Every step of each walk of the notes names the state they were opened from.
    const auto walkOfNotes = [](const QString& by) {
        const QString where = " in walknotes opened by " + by + " in walkprobe";
        return QStringList{"opening" + where, "clicking \"Count\" in the opening state" + where, "clicking \"Count\"" + where};
    };
    EXPECT_EQ(looks, QStringList({"clicking \"Notes\" in the opening state in walkprobe", "clicking \"Notes\" in walkprobe",
                                  "clicking \"Notes\" after " + molarity + " in walkprobe",
                                  "clicking \"Notes\" after " + density + " in walkprobe"}) +
                         walkOfNotes("clicking \"Notes\" in the opening state") + walkOfNotes("clicking \"Notes\" after " + molarity) +
                         walkOfNotes("clicking \"Notes\" after " + density));
}

namespace {
// A chain of windows, each opening the next.
constexpr const char* kNests[] = {"nest0", "nest1", "nest2", "nest3", "nest4"};
template <int N>
class Nest : public FormT<Nest<N>> {
public:
    static constexpr const char* kName = kNests[N];
    Nest() {
        auto* deeper = new CommandButton(QStringLiteral("Deeper"), this->client());
        deeper->setGeometry(10, 10, 80, 24);
        if constexpr (N + 1 < int(std::size(kNests))) QObject::connect(deeper, &QPushButton::clicked, this, [] { Nest<N + 1>::show(); });
    }
};
} // namespace

// Windows opened from windows are walked three deep: the fourth is looked at as it opens,
// never walked. A window whose only controls are push buttons has them pressed once, in its
// opening state: nothing else changes what they work from.
TEST(Walk, WalksWindowsOpenedThreeDeepAndLooksAtTheFourth) {
    const Registered<Nest<0>, Nest<1>, Nest<2>, Nest<3>, Nest<4>> registered;
    QStringList looks;
    walk::Walker([&](Form*, const QString& name, const QString& step) { looks << name + ": " + step; })
        .walk(walk::Route{QStringLiteral("nest0"), {}});
    QStringList expected;
    QString where;  // where each window stands: " in nest1 opened by clicking ... in nest0"
    for (int n = 0; n < 4; ++n) {
        const QString self = kNests[n], next = kNests[n + 1];
        const QString deeper = QStringLiteral("clicking \"Deeper\" in the opening state");
        expected << self + ": opening" + where << next + ": " + deeper + (where.isEmpty() ? " in " + self : where)
                 << self + ": " + deeper + where;
        where = " in " + next + " opened by " + deeper + (where.isEmpty() ? " in " + self : where);
    }
    EXPECT_EQ(looks, expected);
}

namespace {
// Timers a step starts: a heating that stops after three ticks and a movie that loops for
// ever, started by a click; a burette that stops after three ticks and one that runs while
// held, started by the press.
class TimedProbe : public FormT<TimedProbe> {
public:
    static constexpr const char* kName = "timedprobe";
    TimedProbe() {
        for (int k = 0; k < 4; ++k) {
            timers[k] = new QTimer(this);
            timers[k]->setInterval(kNoWalkOutlasts);
            connect(timers[k], &QTimer::timeout, this, [this, k] {
                if (++ticks[k] == 3 && k % 2 == 0) timers[k]->stop();
            });
            buttons[k] = new CommandButton(QStringLiteral("Start"), client());
            buttons[k]->setGeometry(10 + 90 * k, 10, 80, 24);
            if (k < 2) {
                connect(buttons[k], &QPushButton::clicked, timers[k], qOverload<>(&QTimer::start));
            } else {
                connect(buttons[k], &QPushButton::pressed, timers[k], qOverload<>(&QTimer::start));
                connect(buttons[k], &QPushButton::released, timers[k], &QTimer::stop);
            }
        }
    }
    QTimer* timers[4] = {};
    CommandButton* buttons[4] = {};
    int ticks[4] = {};
};
} // namespace

// What a step starts runs to its end, or to the walk's bound when it would run for ever: 40
// rounds after a step, kHeldTicks while a press is held.
TEST(Walk, LetsTimersRunToTheirEndOrToTheBound) {
    const Registered<TimedProbe> registered;
    TimedProbe* w = TimedProbe::show();
    ASSERT_TRUE(w);
    flushEvents();
    const int held[4] = {0, 0, 3, walk::kHeldTicks};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(walk::pressAndLetGo(w->buttons[k]), held[k]) << k;
        walk::runTimers(w);
        w->timers[1]->stop();  // the movie, which would go on in the next rounds
    }
    EXPECT_EQ(std::vector<int>(std::begin(w->ticks), std::end(w->ticks)), std::vector<int>({3, 40, 3, walk::kHeldTicks}));
}

// The Tools menu of a topic window is not the window's to walk: its Exit goes back to the
// menu and its other items open the tools, walked on their own. Every other item is taken.
TEST(Walk, LeavesOutTheToolsMenuByItsItemsNotTheirCaptions) {
    const walk::Stage stage;
    QPointer<Form> w = Forms::show(QStringLiteral("plotme"));
    ASSERT_TRUE(w);
    flushEvents();
    const auto* topic = dynamic_cast<shell::TopicForm*>(w.data());
    ASSERT_TRUE(topic);
    const shell::ToolsMenu& menu = topic->toolsMenu();
    QList<QAction*> tools;
    QStringList taken;
    const auto& items = walk::kinds()[1];  // the menu items
    walk::Opening opening;
    opening.window = w;
    const QList<QAction*> actions = w->menuBar()->findChildren<QAction*>();
    for (int i = 0; i < actions.size() && w; ++i) {
        if (walk::isToolsItem(w, actions[i])) tools << actions[i];
        const QString step = items.take(opening, i);
        if (!step.isEmpty()) taken << step;
    }
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(tools, QList<QAction*>({menu.instruct, menu.periodictable, menu.molecularweight, menu.mnuExit}));
    EXPECT_EQ(taken, QStringList({"menu item \"Hydrogen Fluoride\"", "menu item \"Hydrogen Chloride\"",
                                  "menu item \"Hydrogen Bromide\""}));
    walk::unloadEveryWindow();
}

// A scroll bar is swept from its start to its far end by its small step, the last step
// shorter where the step does not divide the range; one that would take more than 500 steps
// so is swept in 500 even steps; one of a single value is not swept.
TEST(Walk, SweepsABarByItsSmallStepOrInFiveHundredEvenSteps) {
    const struct {
        int min, max, small;
        int steps;
        std::set<int> stepSizes;  // the steps between values, as the sweep goes
    } cases[] = {
        {0, 100, 1, 100, {1}},
        {0, 100, 7, 15, {7, 2}},          // 0, 7, ... 98, then 100
        {100, 0, 1, 100, {-1}},           // its start above its end: swept downward
        {-50, 50, 5, 20, {5}},
        {0, 499, 1, 499, {1}},            // 500 values
        {0, 500, 1, 500, {1}},            // 501 values: 500 steps either way
        {0, 1000, 1, 500, {2}},           // 1001 values: 500 even steps
        {0, 10000, 50, 200, {50}},        // 200 steps of its small step
        {0, 32767, 1, 500, {65, 66}},     // the widest bar: 500 steps of 65.5 on average
        {3, 3, 1, 0, {}},                 // nothing to sweep
    };
    for (const auto& c : cases) {
        ScrollBar bar(Qt::Horizontal);
        bar.setRange(c.min, c.max);
        bar.setSmallChange(c.small);
        const std::vector<int> values = walk::sweepValues(&bar);
        const std::string where = std::to_string(c.min) + " to " + std::to_string(c.max) + " by " + std::to_string(c.small);
        ASSERT_FALSE(values.empty()) << where;
        EXPECT_EQ(values.front(), c.min) << where;
        EXPECT_EQ(values.back(), c.max) << where;
        EXPECT_EQ(int(values.size()) - 1, c.steps) << where;
        std::set<int> sizes;
        for (size_t i = 1; i < values.size(); ++i) sizes.insert(values[i] - values[i - 1]);
        EXPECT_EQ(sizes, c.stepSizes) << where;
    }
}

namespace {
// A plot whose scroll bar takes a point at each value it is set to, each drawn by hand as a
// mark of its own (drawMark) rather than as a series the kit spaces along a line: at a
// quarter along, at the bar's ends and in its middle the marks stand apart; swept through its
// values, a point a pixel on from the last each time, they crowd into a band. The plot's 200
// by 100 pixels run from -10 to 210 across and from -10 to 110 up, numbered and ticked at 0
// and 200 across and 0 and 100 up, its points blue, with a legend. A readout shows the value,
// repainted at once, as some windows do; the values at which it painted are counted.
class WalkPlot : public FormT<WalkPlot> {
public:
    static constexpr const char* kName = "walkplot";
    WalkPlot() {
        setClientSizeTwips(6000, 4500);
        QWidget* c = client();
        kit::setWindowBackground(c, QColor(192, 192, 192));
        plot = kit::plotArea(c, "plot", 1485, 735, 3030, 1530);
        plot->setScale(-10, 110, 210, -10);
        for (const double x : {0, 200}) kit::tickAcross(plot, x);
        for (const double y : {0, 100}) kit::tickUp(plot, y);
        placeUnder(kit::label(c, "under0", "0", 1200, 2310, 300, 255), plot, 0);
        placeUnder(kit::label(c, "under200", "200", 4200, 2310, 450, 255), plot, 200);
        placeBeside(kit::label(c, "beside0", "0", 900, 1800, 450, 255, kit::face(), Qt::AlignRight | Qt::AlignVCenter), plot, 0);
        placeBeside(kit::label(c, "beside100", "100", 900, 750, 450, 255, kit::face(), Qt::AlignRight | Qt::AlignVCenter), plot,
                    100);
        (new MarkSample(c, MarkShape::Disc, kBlue))->setGeometry(330, 60, 15, 15);
        kit::label(c, "legend", "blue points", 5250, 900, 900, 255);
        bar = new ScrollBar(Qt::Horizontal, c);
        bar->setObjectName(QStringLiteral("bar"));
        bar->setGeometry(100, 200, 200, 18);
        bar->setRange(0, 200);
        readout = kit::label(c, "readout", "0", 5250, 1500, 600, 255);
        readout->installEventFilter(this);
        connect(bar, &ScrollBar::change, this, [this](int v) {
            drawMark(plot, v, v / 2.0, MarkShape::Disc, kBlue);
            readout->setCaption(QString::number(v));
            const int before = readoutPaints;
            readout->repaint();
            paintedValues += readoutPaints > before;
        });
    }
    static constexpr QColor kBlue{0, 0, 200};
    PictureBox* plot = nullptr;
    ScrollBar* bar = nullptr;
    Label* readout = nullptr;
    int readoutPaints = 0;
    static inline int paintedValues = 0;  // across every opening

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == readout && e->type() == QEvent::Paint) ++readoutPaints;
        return FormT::eventFilter(o, e);
    }
};

QStringList plotFaultsOf(const QWidget* w) {
    QStringList found;
    for (const ReadingFault& f : plotAndTickFaults(w)) found << describe(f);
    return found;
}
} // namespace

// The plot's crowded points are found once the walk has swept its bar, and not where the
// bar only stands a quarter along, at its ends and in its middle. The window paints nothing
// while the bar is swept: only at the values the scroll bars' own kind sets.
TEST(Walk, FindsThePointsASweepCrowdsOnAPlot) {
    const Registered<WalkPlot> registered;
    {
        WalkPlot* w = WalkPlot::show();
        ASSERT_TRUE(w);
        flushEvents();
        walk::Opening o;
        o.window = w;
        for (const walk::BarStep& s : walk::barSettings(w)) walk::setBar(o, s);
        flushEvents();
        EXPECT_EQ(w->plot->plottedMarks().size(), 4u);
        EXPECT_EQ(plotFaultsOf(w), QStringList());
        walk::unloadEveryWindow();
    }
    QStringList looks;  // each step, with what it found
    WalkPlot::paintedValues = 0;
    walk::Walker([&](Form* w, const QString&, const QString& step) {
        looks << step + ": " + plotFaultsOf(w).join(QStringLiteral("; "));
    }).walk(walk::Route{QStringLiteral("walkplot"), {}});
    ASSERT_GE(looks.size(), 2);
    EXPECT_EQ(looks[0], "opening: ");
    EXPECT_TRUE(looks[1].startsWith("scroll bar bar swept from 0 to 200 in 200 steps in the opening state: "
                                    "plot: marks of one series in #0000c8 overlap each other"))
        << looks[1].toStdString();
    EXPECT_EQ(WalkPlot::paintedValues, 4);
}

namespace {
// Windows that break the waiting, each in one way, and one that keeps it: a window that shows
// the notes by hand, not through the shell's calls; one that disables itself, with nothing
// over it; and one that opens the notes through the shell's calls, beside it and for it to
// wait.
class HandOpener : public FormT<HandOpener> {
public:
    static constexpr const char* kName = "handopener";
    HandOpener() {
        auto* notes = new CommandButton(QStringLiteral("Notes"), client());
        notes->setGeometry(10, 10, 80, 24);
        connect(notes, &QPushButton::clicked, this, [] { WalkNotes::show(); });
    }
};
class SelfLocker : public FormT<SelfLocker> {
public:
    static constexpr const char* kName = "selflocker";
    SelfLocker() {
        auto* lock = new CommandButton(QStringLiteral("Lock"), client());
        lock->setGeometry(10, 10, 80, 24);
        connect(lock, &QPushButton::clicked, this, [this] { setEnabled(false); });
    }
};
class ShellOpener : public FormT<ShellOpener> {
public:
    static constexpr const char* kName = "shellopener";
    ShellOpener() {
        auto* beside = new CommandButton(QStringLiteral("Beside"), client());
        beside->setGeometry(10, 10, 80, 24);
        connect(beside, &QPushButton::clicked, this, [this] { shell::openBeside(this, QStringLiteral("walknotes")); });
        auto* wait = new CommandButton(QStringLiteral("Wait"), client());
        wait->setGeometry(100, 10, 80, 24);
        connect(wait, &QPushButton::clicked, this, [this] { shell::openAndWait(this, QStringLiteral("walknotes")); });
    }
};
} // namespace

// The readability walk's checks of the waiting (waitingcheck.h), walked as that walk walks
// them: each finds its fault in its probe, naming the window and the step, and nothing in
// the window that opens the notes through the shell's calls, while the walk looks at the
// notes opened each way and at the opener waiting under them. The window that opens the notes
// through the shell's calls is walked first, and two windows of the test's own stand noted
// all through (one opened beside the other, both hidden, which the walk's closing of every
// window leaves as they are): the window shown by hand is found while the shell's notes hold
// other windows, those of an earlier walk and those that stand, so that a check that takes
// any note for a note of the window shown finds nothing there and fails here.
TEST(Walk, FindsAWindowShownByHandAndAWindowDisabledForNothing) {
    const Registered<HandOpener, SelfLocker, ShellOpener, WalkNotes> registered;
    Form elsewhere(QStringLiteral("elsewhere")), besideIt(QStringLiteral("besideit"));
    ASSERT_EQ(shell::openBeside(&elsewhere, [&besideIt]() -> Form* { return &besideIt; }), &besideIt);
    ASSERT_TRUE(shell::isNoted(&besideIt));
    walk::WaitingCheck waiting;
    QStringList notesLooks;
    bool waitedUnderNotes = false;  // the opener seen disabled under the notes it waits for
    walk::Walker walker(
        [&](Form*, const QString& name, const QString& step) {
            waiting.looked(name, step);
            if (name == QLatin1String("walknotes") && !step.contains(QLatin1String(" in walknotes"))) notesLooks << step;
            if (const Form* opener = Forms::existing(QStringLiteral("shellopener")); opener && !opener->isEnabled())
                waitedUnderNotes = true;
        },
        [&](Form* window, const QString& step, Form* opened) { waiting.opened(window, step, opened); });
    for (const char* probe : {"shellopener", "selflocker", "handopener"}) walker.walk(walk::Route{QString::fromLatin1(probe), {}});
    EXPECT_TRUE(shell::isNoted(&besideIt)) << "the windows noted all through were closed";
    EXPECT_EQ(waiting.found(),
              QStringList({"selflocker stands disabled with nothing over it that it waits for  [after clicking \"Lock\" in the "
                           "opening state, looking at selflocker]",
                           "handopener shows walknotes outside the shell's calls  [after clicking \"Notes\" in the opening state]"}));
    EXPECT_EQ(notesLooks, QStringList({"clicking \"Beside\" in the opening state in shellopener",
                                       "clicking \"Wait\" in the opening state in shellopener",
                                       "clicking \"Notes\" in the opening state in handopener"}));
    EXPECT_TRUE(waitedUnderNotes);
}
