#include "atomic/orbitals/aufbau.h"
#include "atomic/orbitals/energyaxis.h"
#include "platform/kit.h"
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zv::atomic {

using namespace econf;

namespace {
// The tiny type of the notation and its superscripts.
QFont smallFont() { return kit::face(QStringLiteral("Small Fonts"), 6.75); }

// Where the element's name is centred: in the open space right of the d boxes and
// below the 4f row, clear of every box whatever the name's length.
constexpr double kNameCentre = 7150, kNameTop = 1380;
// The notation row: designed to begin at 4215 twips; a long configuration moves it left,
// never past the left edge of the d boxes (the space below them is free), so that it
// ends inside the window.
constexpr double kNotationLeft = 4215, kNotationLeftmost = 3120, kNotationTop = 2835, kSuperscriptTop = 2730;
constexpr double kClientWidth = 9480, kClientMargin = 60;
// The heading's designed rectangle; it grows to the left when its words need more room.
constexpr double kHeadingRight = 3495 + 2175, kHeadingWidth = 2175;

// A text's width in the notation's type, in whole pixels, as twips.
double notationWidth(const QString& text) {
    return std::ceil(QFontMetricsF(smallFont()).horizontalAdvance(text)) * horizontalTwipsPerPixel();
}
} // namespace

NotationLabel* NotationLabel::make(QWidget* parent, const QString& name, double left, double top, const QFont& f) {
    auto* l = new NotationLabel(QString(), parent);
    l->setObjectName(name);
    l->setFont(f);
    kit::place(l, parent, left, top, 15, 15);
    l->setAutoSize(true);
    return l;
}

void NotationLabel::setPlaces(std::vector<std::pair<QString, double>> places, double right) {
    m_places = std::move(places);
    m_right = right;
    adjustSize();
    update();
}

QRectF NotationLabel::nameRect(int i) const {
    if (i < 0 || i >= int(m_places.size())) return {};
    const QFontMetricsF fm(font());
    return {m_places[size_t(i)].second, 0, fm.horizontalAdvance(m_places[size_t(i)].first), fm.height()};
}

QSize NotationLabel::sizeHint() const {
    const QFontMetrics fm(font());
    return {std::max(1, int(std::ceil(m_right))), fm.height()};
}

std::vector<DrawnText> NotationLabel::shownTexts() const {
    std::vector<DrawnText> out;
    for (int i = 0; i < placeCount(); ++i) {
        DrawnText t;
        t.control = this;
        t.text = m_places[size_t(i)].first;
        t.font = font();
        t.room = nameRect(i).toAlignedRect();
        t.flags = Qt::AlignLeft | Qt::AlignTop;
        t.clip = rect();
        out.push_back(t);
    }
    return out;
}

void NotationLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF fm(font());
    for (const auto& [name, x] : m_places) p.drawText(QPointF(x, fm.ascent()), name);
}

aufbau::aufbau() {
    setWindowTitle(QStringLiteral("Electron Configurations"));
    setClientSizeTwips(kClientWidth, 6495);
    setFont(kit::face(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Only the window's own background: its controls keep their standard colours.
    kit::setWindowBackground(client(), Qt::white);

    Picture1 = kit::pictureBox(client(), QStringLiteral("Picture1"), 2115, 3600, 6375, 2895, false);
    // The name in the sans-serif face of the heading and subshell names around it, larger.
    atomname = kit::label(client(), QStringLiteral("atomname"), QStringLiteral("Hydrogen"), kNameCentre, kNameTop, 1500,
                          330, kit::face(QStringLiteral("MS Sans Serif"), 13.5, true), Qt::AlignCenter);
    const QString heading = QStringLiteral("Spectroscopic Notation:");
    const double headingWidth =
        std::max(kHeadingWidth, pxToTwips(int(std::ceil(QFontMetricsF(font()).horizontalAdvance(heading))) + 2));
    Label21 = kit::label(client(), QStringLiteral("Label21"), heading, kHeadingRight - headingWidth, 2505,
                         headingWidth, 255, font(), Qt::AlignRight | Qt::AlignTop);
    spectroscopic = NotationLabel::make(client(), QStringLiteral("spectroscopic"), kNotationLeft, kNotationTop,
                                        smallFont());
    for (int k = 1; k <= kSubshells; ++k) {
        numelec[k] = kit::label(client(), QStringLiteral("numelec%1").arg(k), QString(), superscriptSlotLeft(k),
                                kSuperscriptTop, 150, 165, smallFont());
        subshellLabel[k] = kit::label(client(), QStringLiteral("Label%1").arg(k + 1), subshellName(k),
                                      nameLabelLeft(k), nameLabelTop(k), 255, 255, font());
    }
    for (int b = 1; b <= kBoxes; ++b) {
        orbit[b] = kit::pictureBox(client(), QStringLiteral("orbit%1").arg(b), boxLeft(b), boxTop(b), 255, 255);
        orbit[b]->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    makeEnergyAxis(client(), 4440);

    atomname->setAutoSize(true);
    centreName();
    for (int k = 1; k <= kSubshells; ++k) numelec[k]->setAutoSize(true);
    Picture1->setMouseTracking(true);
    Picture1->setDrawFont(font());
    connect(Picture1, &PictureBox::mouseMove, this, &aufbau::Picture1_MouseMove);
    // A press also tells where the pointer is, for pointers that do not hover first.
    connect(Picture1, &PictureBox::mouseDown, this, &aufbau::Picture1_MouseMove);
    connect(Picture1, &PictureBox::clicked, this, &aufbau::Picture1_Click);

    tools = addTools(QStringLiteral("ZVinst\\econfig.txt"), QStringLiteral("Electron Configurations"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
}

void aufbau::centreName() {
    moveToTwips(atomname, kNameCentre - atomname->width() * horizontalTwipsPerPixel() / 2, kNameTop);
}

void aufbau::Form_Load() {
    // Keep the small table's size in pixels on any screen.
    kit::place(Picture1, client(), 2115, 3600, 6375 * screenFactorX(), 2895 * screenFactorY());
    tables = Tables::load();
    drawSmallTable();
    int16_t z = 1;
    showElement(z);
    hoverRow = 1;
    hoverColumn = 1;
    Picture1_Click();
}

void aufbau::drawSmallTable() {
    PictureBox* p = Picture1;
    p->setScale(0, 0, p->contentsRect().width(), p->contentsRect().height());
    p->clear();
    p->penWidth = 2;
    const QColor black(0, 0, 0);
    static const int rowLine[] = {7, 26, 45, 63, 82, 101, 120, 139};
    for (int row = 1; row <= 7; ++row) {
        for (int col = 1; col <= 18; ++col) {
            if (!econf::cellValid(row, col)) continue;
            const double x = 6 + 23 * (col - 1);
            p->box(x, rowLine[row - 1], x + 23, rowLine[row], black);
        }
    }
    static const int lowLine[] = {148, 167, 186};
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 14; ++i) {
            const double x1 = 52 + i * (375.0 - 52.0) / 14.0, x2 = 52 + (i + 1) * (375.0 - 52.0) / 14.0;
            p->box(x1, lowLine[row], x2, lowLine[row + 1], black);
        }
    }
    p->penWidth = 1;
    p->penColor = black;

    // A narrower cut of the window's type keeps two-letter symbols inside their cells.
    QFont bold = font();
    bold.setStretch(QFont::SemiCondensed);
    p->setDrawFont(bold);
    double x = 0, y = 0;
    for (int z = 1; z <= 89; ++z) {
        if (z >= 58 && z <= 71) continue;
        if (symbolPlace(tables, z, x, y)) p->printAt(x, y, tables.symbol[z]);
    }
    QFont plain = kit::face(QStringLiteral("MS Sans Serif"), 8.25);
    plain.setStretch(QFont::SemiCondensed);
    p->setDrawFont(plain);
    for (int z = 58; z <= 103; ++z) {
        if (z > 71 && z < 90) continue;
        if (symbolPlace(tables, z, x, y)) p->printAt(x, y, tables.symbol[z]);
    }
    p->printAt(381, 12, QStringLiteral("H"));
}

void aufbau::Picture1_MouseMove(int, int, double X, double Y) {
    const Cell c = hitTest(X, Y);
    hoverRow = c.row;
    hoverColumn = c.column;
    cellLeft = c.left;
    cellTop = c.top;
    cellRight = c.right;
    cellBottom = c.bottom;
}

void aufbau::drawFrame() {
    Picture1->penWidth = 1;
    Picture1->box(cellLeft, cellTop, cellRight, cellBottom, palette().color(QPalette::WindowText));
}

void aufbau::Picture1_Click() {
    clickRow = hoverRow;
    clickColumn = hoverColumn;
    if (clickRow == 7 && clickColumn > 3) return;  // 104 and up are not offered
    cellValid = econf::cellValid(clickRow, clickColumn) ? 1 : 0;
    if (cellValid == 0) {
        Picture1->unsetCursor();
        return;
    }
    Picture1->penWidth = 1;
    Picture1->box(frameLeft, frameTop, frameRight, frameBottom, QColor(255, 255, 255));
    if (clickRow == 1 && clickColumn == 17) {
        int16_t z = 1;
        showElement(z);
        drawFrame();
    }
    // Only the clicked row's candidates: searching every row would end on the last
    // element of the column further down the table.
    auto [first, last] = rowCandidates(clickRow, clickColumn);
    for (candidate = int16_t(first); candidate <= last; ++candidate) {
        if (tables.groupOf(candidate) == clickColumn) {
            int16_t z = candidate;
            showElement(z);
            drawFrame();
        }
    }
    frameLeft = cellLeft;
    frameTop = cellTop;
    frameRight = cellRight;
    frameBottom = cellBottom;
}

void aufbau::showElement(int16_t& Z) {
    if (Z < 1 || Z >= int(tables.name.size())) return;
    BusyCursor busy;
    shownElement = Z;
    atomname->hide();
    atomname->setCaption(tables.name[Z]);
    centreName();
    atomname->show();

    const QString& boxes = tables.boxes[Z];
    for (boxIndex = 1; boxIndex <= kBoxes; ++boxIndex) {
        const int x = boxOccupancy(boxes, boxIndex);
        if (x != boxState[boxIndex]) {
            if (x == 0) clearOrbitalBox();
            else if (x == 1) drawSingleArrow();
            else if (x == 2) drawPairedArrows();
        }
        boxState[boxIndex] = int16_t(x);
    }

    const QString& counts = tables.counts[Z];
    notation.clear();
    for (boxIndex = 1; boxIndex <= kSubshells; ++boxIndex) {
        const QString c = superscriptText(counts, boxIndex);
        if (!c.isEmpty()) notation += QStringLiteral("   ") + subshellName(boxIndex);
        numelec[boxIndex]->setCaption(c);
    }
    layOutNotation(counts);
}

void aufbau::layOutNotation(const QString& counts) {
    // Each superscript stands right after its own subshell's name and the next name after
    // it; a blank's width separates the entries.
    const econf::NotationLayout L = layoutNotation(counts, kNotationLeft, kNotationLeftmost,
                                                   kClientWidth - kClientMargin, notationWidth(QStringLiteral(" ")),
                                                   notationWidth);
    for (int k = 1; k <= kSubshells; ++k) moveToTwips(numelec[k], superscriptSlotLeft(k), kSuperscriptTop);
    std::vector<std::pair<QString, double>> names;
    for (const econf::NotationPlace& p : L.places) {
        moveToTwips(numelec[p.k], p.superscriptLeft, kSuperscriptTop);
        names.emplace_back(subshellName(p.k), (p.nameLeft - L.left) / horizontalTwipsPerPixel());
    }
    spectroscopic->hide();
    moveToTwips(spectroscopic, L.left, kNotationTop);
    spectroscopic->setPlaces(std::move(names), (L.right - L.left) / horizontalTwipsPerPixel());
    spectroscopic->setCaption(notation);
    spectroscopic->show();
}

void aufbau::clearOrbitalBox() {
    if (boxIndex < 1 || boxIndex > kBoxes) return;
    orbit[boxIndex]->clear();
}

void aufbau::drawSingleArrow() {
    if (boxIndex < 1 || boxIndex > kBoxes) return;
    PictureBox* b = orbit[boxIndex];
    b->clear();
    const QColor c = palette().color(QPalette::WindowText);
    b->line(80, 210, 80, 30, c);
    b->line(80, 30, 30, 105, c);
}

void aufbau::drawPairedArrows() {
    if (boxIndex < 1 || boxIndex > kBoxes) return;
    drawSingleArrow();
    PictureBox* b = orbit[boxIndex];
    const QColor c = palette().color(QPalette::WindowText);
    b->line(155, 210, 155, 30, c);
    b->line(155, 210, 200, 140, c);
}

void aufbau::cmdExit_Click() { unload(); }

} // namespace zv::atomic

#include "moc_aufbau.cpp"
