#include "shell/periodic/table/periodic.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "platform/plotmarks.h"
#include "core/numtext.h"
#include "core/palette.h"
#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace zv::periodic {

namespace {
constexpr int kEnter = 13;
const QColor kLightGrey(192, 192, 192);
const QColor kTableBack(0, 128, 128);
const QColor kCell(0, 255, 255);

// The picture of the empty table, in pixels: 296 by 159 inside the picture box's border.
constexpr int kPictureWidth = 296;
constexpr int kPictureHeight = 159;

// The designed texts were measured in narrower fonts than some systems have: a fixed
// text that does not fit its place is set a little smaller rather than cut off.
void fitToWidth(QLabel* l) {
    QFont f = l->font();
    const int room = l->contentsRect().width();
    // A text in a face and a room comes out at the same size every time: each is measured
    // once, not at every opening of the table.
    static std::map<std::tuple<QString, QString, int>, double> fitted;
    const auto key = std::make_tuple(f.key(), l->text(), room);
    if (const auto known = fitted.find(key); known != fitted.end()) {
        f.setPointSizeF(known->second);
    } else {
        while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(l->text()) > room)
            f.setPointSizeF(f.pointSizeF() - 0.25);
        fitted.emplace(key, f.pointSizeF());
    }
    l->setFont(f);
}

// How the symbols are set in their cells: one size for them all, each one's face (a symbol
// wider than its cell is narrowed), its ink and its ascent, and the ink's height above the
// base line that all share.
struct SymbolLayout {
    QStringList symbols;
    QString face;  // the face they were measured in, before its size was found
    std::vector<QFont> font;
    std::vector<QRect> ink;
    std::vector<double> ascent;
    int above = 0;
};

SymbolLayout measureSymbols(const QStringList& symbols, QFont f) {
    // Each symbol keeps clear of its cell's outermost pixels, where the highlight runs:
    // its ink stays inside the box less one pixel all round.
    const int room = cellBottom(1) - cellTop(1) - 1;          // 9 rows
    const int roomWide = cellRight(1) - cellLeft(1) - 1;      // 11 columns
    SymbolLayout out;
    out.symbols = symbols;
    out.face = f.key();
    out.ink.resize(size_t(symbols.size()));
    int above = 0, below = 0;
    // A size is too large as soon as the symbols measured so far overrun the height, and the
    // symbols that set the height at one size nearly always set it at the next: measured
    // first, they turn a size down after a measurement or two, not a hundred. Only the size
    // taken has every symbol measured.
    std::vector<qsizetype> order(size_t(symbols.size()));
    for (size_t k = 0; k < order.size(); ++k) order[k] = qsizetype(k);
    for (int px = 24; px >= 4; --px) {
        f.setPixelSize(px);
        const QFontMetrics fm(f);
        above = below = 0;
        size_t highest = 0, lowest = 0;  // places in `order` of the symbols that set above and below
        bool fits = true;
        for (size_t i = 0; i < order.size(); ++i) {
            const QRect ink = fm.tightBoundingRect(symbols[order[i]]);
            out.ink[size_t(order[i])] = ink;
            if (-ink.top() > above) above = -ink.top(), highest = i;
            if (ink.bottom() + 1 > below) below = ink.bottom() + 1, lowest = i;
            if (above + below > room) fits = false;
            if (!fits && px > 4) break;  // the smallest size is taken whatever it measures
        }
        if (fits) break;
        // Both to the front.
        std::rotate(order.begin(), order.begin() + std::ptrdiff_t(lowest), order.begin() + std::ptrdiff_t(lowest) + 1);
        if (highest < lowest) ++highest;
        else if (highest == lowest) highest = 0;
        std::rotate(order.begin(), order.begin() + std::ptrdiff_t(highest), order.begin() + std::ptrdiff_t(highest) + 1);
    }
    out.above = above;
    for (qsizetype k = 0; k < symbols.size(); ++k) {
        // A symbol wider than the cell is narrowed, never made lower.
        QFont g = f;
        QRect& ink = out.ink[size_t(k)];
        for (int stretch = 100 * roomWide / std::max(1, ink.width()); ink.width() > roomWide && stretch > 10; --stretch) {
            g.setStretch(stretch);
            ink = QFontMetrics(g).tightBoundingRect(symbols[k]);
        }
        out.font.push_back(g);
        out.ascent.push_back(QFontMetricsF(g).ascent());
    }
    return out;
}

// The layout of the last symbols measured: the same symbols in the same face come out the
// same, so a table opened again is set without measuring them again.
const SymbolLayout& symbolLayout(const QStringList& symbols) {
    // The designed 5.25 pt leaves letters five pixels high (Ti and Tl look alike): the
    // symbols take the largest size at which every one of them, on one base line, fits
    // the height.
    const QFont f = kit::face(QStringLiteral("Small Fonts"), 5.25, true);
    static SymbolLayout last;
    if (last.font.empty() || last.symbols != symbols || last.face != f.key()) last = measureSymbols(symbols, f);
    return last;
}
} // namespace

periodic::periodic() {
    setWindowTitle(QStringLiteral("Periodic Table"));
    setClientSizeTwips(8820, 4650);
    QWidget* c = client();
    kit::setBackground(c, kLightGrey);
    const QFont bold = kit::face(QStringLiteral("MS Sans Serif"), 8.25, true);
    // The window's headings (the prompt, the element's symbol and name, the name under the
    // pointer) stand larger in the window's own sans-serif face, not in a serif of their own.
    const QFont heading12 = kit::face(QStringLiteral("MS Sans Serif"), 12, true);
    c->setFont(bold);

    // The prompt ends just before the framed text box, as the hint under it does.
    Label1 = kit::label(c, QStringLiteral("Label1"), QStringLiteral("Input Element:"), 0, 120, 2460, 330, heading12,
                        Qt::AlignRight | Qt::AlignVCenter);
    Shape1 = kit::box(c, QStringLiteral("Shape1"), 2520, 120, 2535, 615);
    text1 = kit::textBox(c, QStringLiteral("text1"), QString(), 2640, 240, 2295, 375, bold);
    // From 8 pixels in from the window's side, as every text keeps.
    Label2 = kit::label(c, QStringLiteral("Label2"), QStringLiteral("Use Name, Number, or Symbol."), 120, 450, 2340, 255,
                        kit::face(QStringLiteral("MS Sans Serif"), 8.25, true, true), Qt::AlignRight | Qt::AlignTop);

    buildPanel();

    // The table keeps its size in pixels on every screen: it is a picture of pixels.
    Picture1 = kit::pictureBox(c, QStringLiteral("Picture1"), 3960, 1440, (kPictureWidth + 2) * horizontalTwipsPerPixel(),
                               (kPictureHeight + 2) * verticalTwipsPerPixel());
    // Sized to its text and moved by placeLabel7() whenever it shows a name.
    Label7 = kit::label(Picture1, QStringLiteral("Label7"), QString(), 0, 0, 15, 15, heading12, Qt::AlignCenter);

    buildPlotArea();
    buildMenus();

    QPalette tp = text1->palette();
    tp.setColor(QPalette::Base, kLightGrey);
    text1->setPalette(tp);
    fitToWidth(Label1);
    fitToWidth(Label2);
    Picture1->setScale(0, 0, kPictureWidth, kPictureHeight);
    Picture1->setMouseTracking(true);
    Picture1->setFocusPolicy(Qt::ClickFocus);
    Picture1->installEventFilter(this);
    kit::setTextColor(Label7, Qt::white);
    Label7->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label7->hide();

    text1->installEventFilter(this);
    setTabOrder(text1, cmdClearPlot);
    text1->setFocus();

    connect(Picture1, &PictureBox::mouseMove, this, &periodic::Picture1_MouseMove);
    connect(Picture1, &PictureBox::mouseDown, this, &periodic::Picture1_MouseDown);
    connect(text1, &QLineEdit::returnPressed, this, [this] { text1_KeyPress(kEnter); });
    connect(plot, &PictureBox::clicked, this, &periodic::plot_Click);
    connect(cmdClearPlot, &QPushButton::clicked, this, &periodic::cmdClearPlot_Click);
}

void periodic::buildPanel() {
    QWidget* c = client();
    const QFont bold = kit::face(QStringLiteral("MS Sans Serif"), 8.25, true);
    const Qt::Alignment rightTop = Qt::AlignRight | Qt::AlignTop;
    Label4 = kit::label(c, QStringLiteral("Label4"), QString(), 960, 870, 660, 240, bold, rightTop);
    Label3 = kit::label(c, QStringLiteral("Label3"), QString(), 1680, 780, 1200, 570,
                        kit::face(QStringLiteral("MS Sans Serif"), 24, true));
    Label15 = kit::label(c, QStringLiteral("Label15"), QString(), 480, 1320, 2880, 330,
                         kit::face(QStringLiteral("MS Sans Serif"), 12, true), Qt::AlignHCenter | Qt::AlignTop);

    // Caption and value pairs, 240 twips apart; the captions are right-aligned so that
    // each ends just before its value, and a long one is set smaller rather than come
    // closer than 8 pixels to the window's side.
    struct Pair { Label** caption; const char* captionName; const char* text; Label** value; const char* valueName; };
    const Pair pairs[] = {
        {&Label8, "Label8", "Atomic Weight =", &Label9, "Label9"},
        {&Label5, "Label5", "Density =", &Label6, "Label6"},
        {&Label11, "Label11", "Melting Point =", &Label12, "Label12"},
        {&Label13, "Label13", "Boiling Point =", &Label14, "Label14"},
        {&Label16, "Label16", "log(Cosmic abundance) = ", &Label17, "Label17"},
        {&Label18, "Label18", "Electron Affinity =", &Label19, "Label19"},
        {&Label20, "Label20", "Ionization Energy =", &Label21, "Label21"},
        {&Label22, "Label22", "Covalent Radii =", &Label30, "Label30"},
        {&Label26, "Label26", "Electronegativity =", &Label32, "Label32"},
        {&Label27, "Label27", "Heat of Atomization =", &Label33, "Label33"},
        {&Label28, "Label28", "Ionic Radii =", &Label34, "Label34"},
        {&Label29, "Label29", "Number of Isotopes =", &Label35, "Label35"},
    };
    double top = 1680;
    for (const Pair& p : pairs) {
        *p.caption = kit::label(c, QString::fromLatin1(p.captionName), QString::fromLatin1(p.text), 120, top, 2010, 240,
                                bold, rightTop);
        *p.value = kit::label(c, QString::fromLatin1(p.valueName), QString(), 2160, top, 1770, 240, bold);
        fitToWidth(*p.caption);
        top += 240;
    }
}

void periodic::buildPlotArea() {
    QWidget* c = client();
    const QFont bold = kit::face(QStringLiteral("MS Sans Serif"), 8.25, true);
    const Qt::Alignment leftBottom = Qt::AlignLeft | Qt::AlignBottom, rightTop = Qt::AlignRight | Qt::AlignTop;
    // The prompt reads as one line: its parts stand on the same base line.
    Label36 = kit::label(c, QStringLiteral("Label36"), QStringLiteral("Double click or use right button to select a "),
                         3960, 1200, 3840, 240, bold, Qt::AlignRight | Qt::AlignBottom);
    lblselectagroup = kit::label(c, QStringLiteral("lblselectagroup"), QStringLiteral("group."), 7800, 1200, 900, 240,
                                 bold, leftBottom);
    lblselectaperiod = kit::label(c, QStringLiteral("lblselectaperiod"), QStringLiteral("period."), 7800, 1200, 900,
                                  240, bold, leftBottom);
    // The axis's title starts over the plot, clear of its top number, which stands level
    // with the plot's top row, left of the frame.
    lblyaxis = kit::label(c, QStringLiteral("lblyaxis"), QString(), 4005, 1200, 1800, 240, bold);
    lblcontinue = kit::label(c, QStringLiteral("lblcontinue"), QStringLiteral("Click on graph to continue"), 5160, 1200,
                             3300, 240, bold, rightTop);
    // The top and bottom texts of the vertical axis end at the plot's left edge, each level
    // with its value (showPlot). The bottom one stands level with the panel's last rows,
    // whose values reach 3435 twips (" Not Available"): it keeps to the room right of them.
    Label10 = kit::label(c, QStringLiteral("Label10"), QString(), 2880, 1440, 1065, 240, bold, rightTop);
    Label23 = kit::label(c, QStringLiteral("Label23"), QString(), 3480, 3615, 465, 240, bold, rightTop);
    // The end numbers of the atomic-number plots, as wide as their texts once placed
    // (showPlot): "1" under the plot's corner stays clear of the vertical axis's "0".
    Label24 = kit::label(c, QStringLiteral("Label24"), QString(), 3960, 3870, 15, 240, bold);
    Label25 = kit::label(c, QStringLiteral("Label25"), QString(), 7920, 3870, 15, 240, bold, rightTop);
    lblxaxis = kit::label(c, QStringLiteral("lblxaxis"), QString(), 3960, 4110, 4455, 240, bold,
                          Qt::AlignHCenter | Qt::AlignTop);
    // The numbers of the horizontal axis of the period and group plots, each moved under
    // its own point by showPlot().
    for (size_t i = 0; i < axisNumbers.size(); ++i)
        axisNumbers[i] = kit::label(c, QStringLiteral("axisNumber%1").arg(i), QString(), 3960, 3870, 300, 240, bold,
                                    Qt::AlignHCenter | Qt::AlignTop);
    cmdClearPlot = kit::button(c, QStringLiteral("cmdClearPlot"), QStringLiteral("Clear Plot"), 7560, 120, 1095, 435, bold);
    // As wide and high in pixels on every screen as the table picture it covers.
    plot = kit::plotArea(c, QStringLiteral("plot"), 3960, 1440, 4455 * screenFactorX(),
                           2415 * screenFactorY());

    fitToWidth(Label36);
    // The prompt's last word in the size its first part was fitted to: one line, one face.
    for (Label* end : {lblselectagroup, lblselectaperiod}) end->setFont(Label36->font());
    for (QWidget* hidden : {static_cast<QWidget*>(Label36), static_cast<QWidget*>(lblselectagroup),
                            static_cast<QWidget*>(lblselectaperiod), static_cast<QWidget*>(lblcontinue)})
        hidden->hide();
    for (Label* n : axisNumbers) n->hide();
    plot->setBackground(Qt::white);
    plot->penColor = Qt::black;
    plot->hide();
}

void periodic::buildMenus() {
    toolsMenu = addTools(QStringLiteral("ZVinst\\ptable.txt"), QStringLiteral("Periodic Table"));
    // The table is itself a lent tool: its Tools menu offers only the instructions and the exit.
    toolsMenu.menu->removeAction(toolsMenu.periodictable);
    toolsMenu.menu->removeAction(toolsMenu.molecularweight);
    toolsMenu.periodictable = nullptr;
    toolsMenu.molecularweight = nullptr;
    for (QAction* a : toolsMenu.menu->actions())
        if (a->isSeparator()) a->setObjectName(QStringLiteral("adash"));

    graphs = menuBar()->addMenu(QStringLiteral("Atomic Number &Graphs"));
    graphs->setObjectName(QStringLiteral("graphs"));
    const std::pair<AtomicItem, const char*> items[] = {
        {AtomicItem::Atwgt, "Atwgt|Atomic Weight"},      {AtomicItem::Density, "Density|Density"},
        {AtomicItem::MeltPoint, "MeltPoint|Melting Point"}, {AtomicItem::boilpoint, "boilpoint|Boiling Point"},
        {AtomicItem::Ea, "Ea|Electron Affinity"},        {AtomicItem::electroneg, "electroneg|Electronegativity"},
        {AtomicItem::IE, "IE|Ionization Energy"},        {AtomicItem::covradii, "covradii|Covalent Radii"},
        {AtomicItem::ionicradii, "ionicradii|Ionic Radii"}, {AtomicItem::isotopes, "isotopes|# of Isotopes"},
    };
    for (const auto& [item, setup] : items) {
        const QStringList parts = QString::fromLatin1(setup).split(QLatin1Char('|'));
        QAction* a = graphs->addAction(parts[1]);
        a->setObjectName(parts[0]);
        const AtomicItem it = item;
        connect(a, &QAction::triggered, this, [this, it] { plotAgainstAtomicNumber(it); });
        atomicItems[item] = a;
    }

    // Both menus name each property as its plots title it.
    const auto caption = [](int index) { return periodPlotSetup(index)->title; };
    grphPeriod = menuBar()->addMenu(QStringLiteral("Graph &Period vs ..."));
    grphPeriod->setObjectName(QStringLiteral("grphPeriod"));
    for (int index : sliceIndexes()) {
        QString text = caption(index);
        if (index == 4) text += QLatin1Char(' ');
        QAction* a = grphPeriod->addAction(text);
        a->setObjectName(QStringLiteral("propselect(%1)").arg(index));
        const int i = index;
        connect(a, &QAction::triggered, this, [this, i] { propselect_Click(i); });
        propselect[index] = a;
    }
    optperiodOverlay = grphPeriod->addAction(QStringLiteral("Overlay plots"));
    optperiodOverlay->setObjectName(QStringLiteral("optperiodOverlay"));
    optperiodOverlay->setCheckable(true);

    groupgraph = menuBar()->addMenu(QStringLiteral("Graph Group vs ..."));
    groupgraph->setObjectName(QStringLiteral("groupgraph"));
    for (int index : sliceIndexes()) {
        QAction* a = groupgraph->addAction(caption(index));
        a->setObjectName(QStringLiteral("grppropselect(%1)").arg(index));
        const int i = index;
        connect(a, &QAction::triggered, this, [this, i] { grppropselect_Click(i); });
        grppropselect[index] = a;
    }
    optGroupOverlay = groupgraph->addAction(QStringLiteral("Overlay plots"));
    optGroupOverlay->setObjectName(QStringLiteral("optGroupOverlay"));
    optGroupOverlay->setCheckable(true);
}

// ---- creation and close ----

void periodic::Form_Load() {
    BusyCursor busy;
    data = ElementData::load();   // a missing or short table stops the window here
    drawTablePicture();
    drawSymbols();
    text1->setText(QStringLiteral("H"));
    text1_KeyPress(kEnter);
}

// ---- the table picture ----

void periodic::drawTablePicture() {
    QImage img(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    img.fill(kTableBack);
    QPainter p(&img);
    const QColor black(0, 0, 0);
    // Frame: two columns at each side, two rows at the top, one at the bottom.
    p.fillRect(0, 0, 2, kPictureHeight, black);
    p.fillRect(kPictureWidth - 2, 0, 2, kPictureHeight, black);
    p.fillRect(0, 0, kPictureWidth, 2, black);
    p.fillRect(0, kPictureHeight - 1, kPictureWidth, 1, black);
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 32; ++c) {
            if (!cellHoldsElement(r, c)) continue;
            const int x0 = c <= 18 ? 26 + 14 * (c - 1) : 57 + 14 * (c - 19);
            const int y0 = r <= 7 ? 13 + 12 * (r - 1) : (r == 8 ? 114 : 126);
            p.fillRect(x0, y0, 15, 13, black);            // outline shared with the neighbours
            p.fillRect(x0 + 1, y0 + 1, 13, 11, kCell);
        }
    }
    p.end();
    Picture1->setPicture(img);
}

void periodic::drawSymbols() {
    std::vector<std::pair<QString, CellBox>> symbols{{QStringLiteral("H"), cellBox(1, 17)}};  // hydrogen's second place
    for (int k = 1; k <= ElementData::kLast; ++k) {
        const SymbolCell s = symbolCell(data, k);
        if (s.drawn) symbols.emplace_back(data.elementSymbol[k], s.cell);
    }
    QStringList texts;
    for (const auto& [symbol, cell] : symbols) texts.push_back(symbol);
    const SymbolLayout& layout = symbolLayout(texts);
    Picture1->drawMode = PictureBox::DrawMode::Copy;
    Picture1->penColor = Qt::black;
    PictureBox::Batch batch(*Picture1);
    for (size_t k = 0; k < symbols.size(); ++k) {
        const auto& [symbol, cell] = symbols[k];
        const QRect& ink = layout.ink[k];
        Picture1->setDrawFont(layout.font[k]);
        const int baseline = cell.top + 1 + layout.above;
        const int left = (cell.left + cell.right + 1 - ink.width()) / 2 - ink.left();
        Picture1->printAt(left, baseline - layout.ascent[k], symbol);
    }
}

void periodic::invertBox(const CellBox& b) {
    Picture1->drawMode = PictureBox::DrawMode::Invert;
    Picture1->box(b.left, b.top, b.right, b.bottom, Qt::black);
    Picture1->drawMode = PictureBox::DrawMode::Copy;
}

void periodic::placeLabel7() {
    Label7->adjustSize();
    // Centred over the empty part of the first three rows, between columns 2 and 13.
    const int centre = 124 + Picture1->frameWidth();
    Label7->move(centre - Label7->width() / 2, 13 + Picture1->frameWidth());
}

// ---- pointer and keys ----

void periodic::Picture1_MouseMove(int, int, double X, double Y) {
    const int x = int(std::floor(X)), y = int(std::floor(Y));
    Label7->show();
    hoverRow = hitRow(y);
    hoverColumn = hitColumn(x, y);
    cell = cellBox(hoverRow, hoverColumn);
    QString name;
    if (cellHoldsElement(hoverRow, hoverColumn)) {
        if (hoverRow == 1 && hoverColumn == 17) name = QStringLiteral("Hydrogen");
        else if (int n = elementInCell(data, hoverRow, hoverColumn)) name = data.elementName[n];
    }
    Label7->setCaption(name);
    placeLabel7();
}

void periodic::Picture1_MouseDown(int button, int, double, double) {
    // The cell is the one the last pointer move found, not the press position.
    clickRow = hoverRow;
    clickColumn = hoverColumn;
    if (button == 1) selectClickedCell(true);
    else if (button == 2) pickForPlot(hoverRow, hoverColumn);
}

void periodic::Picture1_DblClick() { pickForPlot(clickRow, clickColumn); }

void periodic::Picture1_KeyPress() { text1->setFocus(Qt::OtherFocusReason); }

void periodic::text1_GotFocus() {
    Label7->hide();
    selectionMode = 1;
}

bool periodic::eventFilter(QObject* watched, QEvent* event) {
    // Only the left button double-clicks a pick; a right press has picked already.
    if (watched == Picture1 && event->type() == QEvent::MouseButtonDblClick) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Picture1_DblClick();
        return true;
    }
    if (watched == Picture1 && event->type() == QEvent::KeyPress) {
        Picture1_KeyPress();
        return true;   // the key is not typed
    }
    if (watched == text1 && event->type() == QEvent::FocusIn) {
        // Coming back from a menu or a message box is not the student moving to the text
        // box: a property that waits for a pick keeps waiting.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        const bool returning = why == Qt::PopupFocusReason || why == Qt::ActiveWindowFocusReason;
        if (!returning || selectionMode == 0) text1_GotFocus();
    }
    return FormT::eventFilter(watched, event);
}

void periodic::selectClickedCell(bool hydrogenShortcut) {
    if (!cellHoldsElement(clickRow, clickColumn)) return;
    if (hydrogenShortcut && clickRow == 1 && clickColumn == 17) {
        text1->setText(QStringLiteral("H"));
        text1_KeyPress(kEnter);
        return;
    }
    const int n = elementInCell(data, clickRow, clickColumn);
    if (n == 0) return;
    if (marked) invertBox(*marked);
    showElementData(n);
    invertBox(cell);
    marked = cell;
}

void periodic::text1_KeyPress(int key) {
    if (key != kEnter) return;
    BusyCursor busy;
    const QString s = text1->text();
    if (s.isEmpty()) return;
    const Lookup l = lookupText(data, s);
    if (l.clearText) text1->clear();
    graphs->menuAction()->setEnabled(true);
    if (lookupAccepted(l)) {
        selectedElement = l.selected;
    } else {
        showMessage(QStringLiteral("Please enter an existing Element"), MessageButtons::Ok, MessageIcon::Error, QStringLiteral("Error"));
        selectedElement = previousElement;
    }
    const int n = nearestElement(selectedElement);
    if (n < 0 || n > ElementData::kArraySize) return;
    hoverRow = data.periodNumber[n];
    hoverColumn = int(roundHalfEvenInt(data.groupNumber[n]));
    cell = cellBox(hoverRow, hoverColumn);
    clickRow = hoverRow;
    clickColumn = hoverColumn;
    selectClickedCell(false);
}

void periodic::showElementData(int n) {
    const PanelTexts t = panelTexts(data, n);
    const std::pair<Label*, const QString*> fills[] = {
        {Label4, &t.Label4},   {Label3, &t.Label3},   {Label15, &t.Label15}, {Label9, &t.Label9},
        {Label12, &t.Label12}, {Label14, &t.Label14}, {Label17, &t.Label17}, {Label19, &t.Label19},
        {Label21, &t.Label21}, {Label33, &t.Label33}, {Label30, &t.Label30}, {Label34, &t.Label34},
        {Label32, &t.Label32}, {Label35, &t.Label35}};
    // Filled while hidden, so the panel never shows two elements at once.
    for (const auto& [label, text] : fills) label->hide();
    for (const auto& [label, text] : fills) label->setCaption(*text);
    Label6->setCaption(t.Label6);
    // A value with its note ("3915 K (sublimes)", "146 pm (N3-, CN 4)") is set a little
    // smaller where it would otherwise reach the table picture; every other value keeps
    // the panel's size.
    for (Label* value : {Label12, Label14, Label34}) {
        value->setFont(kit::face(QStringLiteral("MS Sans Serif"), 8.25, true));
        fitToWidth(value);
    }
    for (const auto& [label, text] : fills) label->show();
    previousElement = n;
}

// ---- plots ----

void periodic::hideSelectionPrompt() {
    lblselectaperiod->hide();
    lblselectagroup->hide();
    Label36->hide();
}

void periodic::enableGraphMenus(bool atomic, bool slices) {
    graphs->menuAction()->setEnabled(atomic);
    grphPeriod->menuAction()->setEnabled(slices);
    groupgraph->menuAction()->setEnabled(slices);
    text1->setEnabled(atomic && slices);
}

void periodic::showPlot(const PlotDrawing& p) {
    // The kit's room round both ranges, so that a point at an end stands whole and the ticks
    // of the ends stand apart from the frame.
    scaleWithRoom(plot, p.left, p.top, p.right, p.bottom);
    lblyaxis->setCaption(p.yTitle);
    lblxaxis->setCaption(p.xTitle);
    Label24->setCaption(p.Label24);
    Label25->setCaption(p.Label25);
    Label23->setCaption(p.Label23);
    Label10->setCaption(p.Label10);
    plot->show();
    plot->raise();
    for (const Segment& s : p.lines) plot->line(s.x1, s.y1, s.x2, s.y2, Qt::black);
    // A value no line reaches stands as the kit's point, each one its own: a lone value is no
    // crowded trail whose marks one stands for several, and a student who reads gadolinium's
    // electronegativity looks for its dot at gadolinium, not at samarium's two elements away.
    // Only a mark already at its very place (the same plot drawn again over itself) is not
    // drawn twice.
    for (const Point& c : p.lonePoints) drawLoneMark(plot, c.x, c.y, MarkShape::Disc, Qt::black);
    // A plot against period of a group with two values or more is a series: the kit draws the
    // line through its points and marks them, apart from the marks of the groups the plot
    // shows already (a group's one value is a lone value, above).
    if (!p.points.empty()) {
        PlotSeries series{{}, MarkShape::Disc, Qt::black};
        for (const Point& c : p.points) series.points.emplace_back(c.x, c.y);
        drawSeries(plot, {series});
    }
    // Every number stands at the value it reads: the end numbers of the atomic-number
    // plots at their elements, the vertical axis's at its values, and each number of the
    // period and group plots centred under its own points.
    if (!p.Label24.isEmpty()) placeUnder(Label24, plot, p.Label24At);
    if (!p.Label25.isEmpty()) placeUnder(Label25, plot, p.Label25At);
    // A longer bottom text ("0 g/mL") is set a little smaller to keep to its room.
    Label23->setFont(Label10->font());
    fitToWidth(Label23);
    placeBeside(Label23, plot, p.Label23At);
    placeBeside(Label10, plot, p.Label10At);
    for (size_t i = 0; i < axisNumbers.size(); ++i) {
        Label* n = axisNumbers[i];
        if (i >= p.xNumbers.size()) {
            n->hide();
            n->setCaption(QString());
            continue;
        }
        n->setCaption(p.xNumbers[i].text);
        placeUnder(n, plot, p.xNumbers[i].x);
        n->show();
    }
    numbersAcross.clear();
    if (!p.Label24.isEmpty()) numbersAcross.push_back(p.Label24At);
    if (!p.Label25.isEmpty()) numbersAcross.push_back(p.Label25At);
    for (const AxisNumber& n : p.xNumbers) numbersAcross.push_back(n.x);
    numbersUp = {p.Label23At, p.Label10At};
    tickNumbers();
}

// A tick at each number of the axes, drawn again after a clear, as the numbers stay.
void periodic::tickNumbers() {
    for (double x : numbersAcross) kit::tickAcross(plot, x);
    for (double y : numbersUp) kit::tickUp(plot, y);
}

// The ticks stand where the model puts them, drawn as every plot's ticks are: in from the
// frame, in its colour.
void periodic::drawTicks(const Ticks& t) {
    const TickPlaces places = tickPlaces(t, plotYMax, memory.tickXLimit);
    for (double y : places.up) kit::tickUp(plot, y);
    for (double x : places.across) kit::tickAcross(plot, x);
}

void periodic::plotAgainstAtomicNumber(AtomicItem item) {
    BusyCursor busy;
    plot->clear();
    lblcontinue->show();
    const AtomicSetup setup = atomicSetup(item);
    plotYMax = setup.yMax;
    hideSelectionPrompt();
    showPlot(plotVsAtomicNumber(atomicValues(data, item), setup));
    if (setup.ticks) drawTicks(*setup.ticks);
    enableGraphMenus(true, false);
}

void periodic::propselect_Click(int Index) {
    selectionMode = 2;
    lblselectagroup->hide();
    lblselectaperiod->show();
    Label36->show();
    periodGraphProperty = Index;
}

void periodic::grppropselect_Click(int Index) {
    selectionMode = 3;
    lblselectaperiod->hide();
    lblselectagroup->show();
    Label36->show();
    groupGraphProperty = Index;
}

void periodic::pickForPlot(int row, int column) {
    if (selectionMode == 2) dispatchGroupGraph(row);
    else if (selectionMode == 3) dispatchPeriodGraph(column);
    else
        showMessage(QStringLiteral("Please Select a property from the menus above."), MessageButtons::OkCancel, MessageIcon::None,
               QStringLiteral("Periodic"));
}

void periodic::dispatchGroupGraph(int period) {
    if (!periodGraphProperty) return;
    const std::optional<SliceSetup> setup = groupPlotSetup(*periodGraphProperty);
    if (!setup) return;
    BusyCursor busy;
    lblcontinue->show();
    if (memory.beginSlicePlot(setup->code)) plot->clear();
    plotYMax = setup->yMax;
    const PlotDrawing p = plotVsGroup(sliceValues(data, *periodGraphProperty), data, period, *setup);
    hideSelectionPrompt();
    if (p.refused) {
        showMessage(QStringLiteral("Sorry, no graph available"), MessageButtons::Ok, MessageIcon::Warning,
               QStringLiteral("Periodic  Graphs"));
        // Nothing was drawn: the property still waits for a period, so say so again. The
        // numbers of the plot before stay, and so do their ticks.
        tickNumbers();
        lblcontinue->hide();
        lblselectaperiod->show();
        Label36->show();
    } else {
        showPlot(p);
        if (p.noCorrelation)
            showMessage(QStringLiteral("There is no periodic correllation\nfor the Lanthanides or the Actinides"));
        enableGraphMenus(false, false);
    }
    if (setup->ticks) {
        memory.tickXLimit = 18;
        drawTicks(*setup->ticks);
    }
}

void periodic::dispatchPeriodGraph(int group) {
    if (!groupGraphProperty) return;
    const std::optional<SliceSetup> setup = periodPlotSetup(*groupGraphProperty);
    if (!setup) return;
    BusyCursor busy;
    lblcontinue->show();
    if (memory.beginSlicePlot(setup->code)) plot->clear();
    plotYMax = setup->yMax;
    hideSelectionPrompt();
    showPlot(plotVsPeriod(sliceValues(data, *groupGraphProperty), data, group, *setup));
    enableGraphMenus(false, false);
}

void periodic::plot_Click() {
    plot->hide();
    for (Label* l : {lblyaxis, lblxaxis, Label24, Label25, Label23, Label10}) l->setCaption(QString());
    for (Label* n : axisNumbers) {
        n->hide();
        n->setCaption(QString());
    }
    lblcontinue->hide();
    if (selectionMode == 3) {
        lblselectagroup->show();
        Label36->show();
    } else if (selectionMode == 2) {
        lblselectaperiod->show();
        Label36->show();
    }
    enableGraphMenus(true, true);
}

void periodic::cmdClearPlot_Click() {
    plot->clear();
    tickNumbers();
}

// The overlay items only switch their check marks (a checkable menu item does so itself
// when the student picks it); whether a plot clears depends on the last plot alone.
void periodic::optperiodOverlay_Click() { optperiodOverlay->toggle(); }

void periodic::optGroupOverlay_Click() { optGroupOverlay->toggle(); }

} // namespace zv::periodic

#include "moc_periodic.cpp"
