// The walk that every window's readability, plot and wording tests and the handler timings
// take (windowwalk.h), walked over a small window holding one control of each kind the
// program's windows use: it must take every action there is, each once, and leave out only
// what is not the window's own.
#include "app/tests/windowwalk.h"
#include "platform/controls.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <map>

using namespace zv;

namespace {

// What the window's handlers saw, by what they saw, across every opening of the window.
std::map<QString, int> seen;

// One control of each kind, each handler noting what reached it: a menu item; a label that
// tells the mouse buttons apart; a list of three rows; a grid of two columns that reads
// keys; a picture that takes clicks; a label that follows the pointer; a label dragged by
// the window (an atom moved along a bond); a text box; a scroll bar; two options, one of
// them captioned as a way out might be; a button that starts a timer (a heating), one whose
// caption reads like a way out but acts in the window, a Done that closes the window
// (the way back, though its caption names none), one that clears, and a check box.
class WalkProbe : public FormT<WalkProbe> {
public:
    static constexpr const char* kName = "walkprobe";
    WalkProbe() {
        setClientSizeTwips(9000, 7500);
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

        grid = new QTableWidget(4, 2, c);
        grid->setObjectName(QStringLiteral("grid"));
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->horizontalHeader()->hide();  // as the program's grids stand: cells only
        grid->verticalHeader()->hide();
        grid->setGeometry(140, 60, 160, 100);
        connect(grid, &QTableWidget::clicked, this, [](const QModelIndex& i) {
            ++seen[QStringLiteral("cell %1, %2").arg(i.row() + 1).arg(i.column() + 1)];
        });
        grid->installEventFilter(this);

        auto* picture = new PictureBox(c);
        picture->setObjectName(QStringLiteral("picture"));
        picture->setGeometry(310, 60, 100, 80);
        connect(picture, &PictureBox::clicked, this, [] { ++seen["picture clicked"]; });

        tracker = new Label(QStringLiteral("Reading"), c);
        tracker->setObjectName(QStringLiteral("tracker"));
        tracker->setGeometry(10, 150, 100, 40);
        tracker->setMouseTracking(true);
        tracker->installEventFilter(this);

        handle = new Label(QStringLiteral("F"), c);
        handle->setObjectName(QStringLiteral("handle"));
        handle->setGeometry(120, 170, 30, 30);
        handle->installEventFilter(this);

        auto* amount = new QLineEdit(c);
        amount->setObjectName(QStringLiteral("amount"));
        amount->setGeometry(10, 210, 80, 22);
        connect(amount, &QLineEdit::returnPressed, this, [amount] { ++seen["amount " + amount->text()]; });

        auto* bar = new ScrollBar(Qt::Horizontal, c);
        bar->setObjectName(QStringLiteral("bar"));
        bar->setGeometry(100, 210, 200, 18);
        bar->setRange(0, 100);
        connect(bar, &ScrollBar::change, this, [](int v) { ++seen[QStringLiteral("bar at %1").arg(v)]; });

        molarity = new OptionButton(QStringLiteral("Molarity and Molecular Weight"), c);
        molarity->setObjectName(QStringLiteral("molarity"));
        molarity->setGeometry(10, 240, 240, 20);
        connect(molarity, &OptionButton::click, this, [] { ++seen["molarity chosen"]; });
        density = new OptionButton(QStringLiteral("Density and Volume"), c);
        density->setObjectName(QStringLiteral("density"));
        density->setGeometry(10, 262, 240, 20);
        connect(density, &OptionButton::click, this, [] { ++seen["density chosen"]; });

        // The heating runs three ticks of its timer, then stops.
        timer = new QTimer(this);
        timer->setInterval(1000);
        connect(timer, &QTimer::timeout, this, [this] {
            ++seen["tick"];
            if (++ticks == 3) timer->stop();
        });
        auto* heat = new CommandButton(QStringLiteral("Heat"), c);
        heat->setObjectName(QStringLiteral("heat"));
        heat->setGeometry(260, 240, 80, 24);
        connect(heat, &QPushButton::clicked, this, [this] {
            ++seen[molarity->isChecked() ? "heat after molarity" : density->isChecked() ? "heat after density" : "heat"];
            ticks = 0;
            timer->start();
        });
        auto* gap = new CommandButton(QStringLiteral("Close the Gap"), c);
        gap->setObjectName(QStringLiteral("gap"));
        gap->setGeometry(350, 240, 100, 24);
        connect(gap, &QPushButton::clicked, this, [] { ++seen["gap closed"]; });
        auto* done = new CommandButton(QStringLiteral("Done"), c);
        done->setObjectName(QStringLiteral("done"));
        done->setGeometry(460, 240, 80, 24);
        connect(done, &QPushButton::clicked, this, [this] {
            ++seen["done"];
            unload();
        });
        // Made before the check box: it is taken last all the same, once everything else was.
        auto* clear = new CommandButton(QStringLiteral("Clear Data"), c);
        clear->setObjectName(QStringLiteral("clear"));
        clear->setGeometry(550, 240, 80, 24);
        connect(clear, &QPushButton::clicked, this, [] { ++seen["cleared"]; });
        auto* overlay = new CheckBox(QStringLiteral("Overlay"), c);
        overlay->setObjectName(QStringLiteral("overlay"));
        overlay->setGeometry(260, 270, 100, 20);
        connect(overlay, &CheckBox::click, this, [](int v) { ++seen[QStringLiteral("overlay %1").arg(v)]; });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto* mouse = dynamic_cast<QMouseEvent*>(e);
        if (o == grid && e->type() == QEvent::KeyPress) ++seen["key in grid"];
        if (o == tracker && e->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) ++seen["pointer over tracker"];
        if (o == handle) {
            switch (e->type()) {
            case QEvent::MouseButtonPress: ++seen["handle pressed"]; return true;
            case QEvent::MouseMove:
                if (mouse->buttons() & Qt::LeftButton) ++seen["handle moved"];
                return true;
            case QEvent::MouseButtonRelease: ++seen["handle let go"]; return true;
            default: break;
            }
        }
        return FormT::eventFilter(o, e);
    }

private:
    QTableWidget* grid = nullptr;
    Label* tracker = nullptr;
    Label* handle = nullptr;
    OptionButton* molarity = nullptr;
    OptionButton* density = nullptr;
    QTimer* timer = nullptr;
    int ticks = 0;
};

} // namespace

TEST(Walk, TakesEveryActionOfEachKindOnce) {
    WalkProbe::registerForm();
    seen.clear();
    QStringList steps;
    walk::everyAction(
        walk::Route{QStringLiteral("walkprobe"), {}},
        [&](Form* w, const walk::Kind& kind, int i) {
            const QString step = kind.take(w, i);
            if (!step.isEmpty()) steps << step;
            return step;
        },
        [](Form*, const QString&, const std::vector<QPointer<Form>>&, const std::vector<walk::Step>&) {});
    walk::unloadEveryWindow();
    Forms::remove(QStringLiteral("walkprobe"));

    const QString molarity = QStringLiteral("choosing \"Molarity and Molecular Weight\""),
                  density = QStringLiteral("choosing \"Density and Volume\"");
    const QStringList expected = {
        "menu item \"Grid Lines\"",
        "clicking label tap \"Tap\"",
        "choosing \"first\" in rows",
        "choosing \"second\" in rows",
        "choosing \"third\" in rows",
        "clicking cell 1, 1 of grid",
        "clicking cell 1, 2 of grid",
        "clicks on picture",
        "right click on tap",
        "pointer over tracker",
        "dragging handle",
        "typing \"1\" in amount",
        "keys in grid",
        "scroll bar bar at 25",
        "scroll bar bar at 100",
        "scroll bar bar at 0",
        "scroll bar bar at 50",
        "clicking \"Heat\"",
        "clicking \"Close the Gap\"",
        "clicking \"Done\"",  // the way out: taken once, the window opened afresh after it
        "clicking \"Overlay\"",
        molarity,
        "clicking \"Heat\" after " + molarity,
        "clicking \"Close the Gap\" after " + molarity,
        density,
        "clicking \"Heat\" after " + density,
        "clicking \"Close the Gap\" after " + density,
        "clicking \"Clear Data\"",
    };
    EXPECT_EQ(steps, expected);

    // Each step reached its control: a picture clicked at its five points, the pointer
    // passed over at five, a drag pressed, moved in four steps and let go, five keys, the
    // timer of each heating run to its end (three ticks).
    const std::map<QString, int> reached = {
        {"menu item", 1},
        {"tap with button 1", 1},
        {"tap with button 2", 1},
        {"row first", 1},
        {"row second", 1},
        {"row third", 1},
        {"cell 1, 1", 1},
        {"cell 1, 2", 1},
        {"picture clicked", 5},
        {"pointer over tracker", 5},
        {"handle pressed", 1},
        {"handle moved", 4},
        {"handle let go", 1},
        {"amount 1", 1},
        {"key in grid", 5},
        {"bar at 25", 1},
        {"bar at 100", 1},
        {"bar at 0", 1},
        {"bar at 50", 1},
        {"heat", 1},
        {"heat after molarity", 1},
        {"heat after density", 1},
        {"tick", 9},
        {"gap closed", 3},
        {"done", 1},
        {"overlay 1", 1},
        {"molarity chosen", 1},
        {"density chosen", 1},
        {"cleared", 1},
    };
    EXPECT_EQ(seen, reached);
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
    const QList<QAction*> items = w->menuBar()->findChildren<QAction*>();
    for (int i = 0; i < items.size() && w; ++i) {
        if (walk::isToolsItem(w, items[i])) tools << items[i];
        const QString step = walk::kinds().front().take(w, i);
        if (!step.isEmpty()) taken << step;
    }
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(tools, QList<QAction*>({menu.instruct, menu.periodictable, menu.molecularweight, menu.mnuExit}));
    EXPECT_EQ(taken, QStringList({"menu item \"Hydrogen Fluoride\"", "menu item \"Hydrogen Chloride\"",
                                  "menu item \"Hydrogen Bromide\""}));
    walk::unloadEveryWindow();
}
