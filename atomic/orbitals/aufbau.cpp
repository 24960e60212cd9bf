#include "aufbau.h"
#include "instructions.h"
#include "orbitalwidgets.h"
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zv::atomic {

using namespace econf;

namespace {
QFont smallFont() {
    // The tiny type of the notation and its superscripts.
    QFont f(QStringLiteral("Small Fonts"));
    f.setPointSizeF(6.75);
    f.setBold(false);
    return f;
}

// The notation label: its caption is the notation text ("   1s   2s   2p"); each entry is
// drawn to end where the superscript of its place begins, so that every superscript
// stands just after its subshell whatever the widths of the type.
class NotationLabel : public zv::Label {
public:
    using zv::Label::Label;
    QSize sizeHint() const override {
        const QStringList e = entries();
        const QFontMetrics fm(font());
        if (e.isEmpty()) return {1, fm.height()};
        return {int(std::ceil(endOf(int(e.size())))) + 1, fm.height()};
    }
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const QFontMetricsF fm(font());
        const QStringList e = entries();
        for (int i = 0; i < e.size(); ++i)
            p.drawText(QPointF(endOf(i + 1) - fm.horizontalAdvance(e[i]), fm.ascent()), e[i]);
    }
private:
    QStringList entries() const { return text().split(QLatin1Char(' '), Qt::SkipEmptyParts); }
    // Right end of entry k (1..18) in pixels of the label: the left edge of superscript place k.
    double endOf(int k) const {
        return (econf::superscriptSlotLeft(std::clamp(k, 1, econf::kSubshells)) - leftTwipsOf(this)) / twipsPerPixelX();
    }
};

// Where the element's name is centred: in the open space right of the d boxes and
// below the 4f row, clear of every box whatever the name's length.
constexpr double kNameCentre = 7150, kNameTop = 1380;
} // namespace

aufbau::aufbau() : FormT(QStringLiteral("aufbau")) {
    setWindowTitle(QStringLiteral("Electron Configurations"));
    setClientSizeTwips(9480, 6495);
    setFont(sansFont(8.25, true));
    QPalette pal = client()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    client()->setPalette(pal);
    client()->setAutoFillBackground(true);

    Picture1 = new PictureBox(client(), false);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMouseTracking(true);
    Picture1->setDrawFont(font());
    placeTwips(Picture1, 2115, 3600, 6375, 2895);
    connect(Picture1, &PictureBox::mouseMove, this, &aufbau::Picture1_MouseMove);
    // A press also tells where the pointer is, for pointers that do not hover first.
    connect(Picture1, &PictureBox::mouseDown, this, &aufbau::Picture1_MouseMove);
    connect(Picture1, &PictureBox::clicked, this, &aufbau::Picture1_Click);

    atomname = new Label(QStringLiteral("Hydrogen"), client());
    atomname->setObjectName(QStringLiteral("atomname"));
    QFont big(QStringLiteral("Times New Roman"));
    big.setPointSizeF(13.5);
    big.setBold(true);
    atomname->setFont(big);
    atomname->setAlignment(Qt::AlignCenter);
    atomname->setAutoSize(true);
    moveToTwips(atomname, kNameCentre - atomname->width() * twipsPerPixelX() / 2, kNameTop);

    Label21 = new Label(QStringLiteral("Spectroscopic Notation:"), client());
    Label21->setAlignment(Qt::AlignRight | Qt::AlignTop);
    placeTwips(Label21, 3495, 2505, 2175, 255);

    spectroscopic = new NotationLabel(QString(), client());
    spectroscopic->setObjectName(QStringLiteral("spectroscopic"));
    spectroscopic->setFont(smallFont());
    moveToTwips(spectroscopic, 4215, 2835);
    spectroscopic->setAutoSize(true);

    for (int k = 1; k <= kSubshells; ++k) {
        auto* sup = new Label(QString(), client());
        sup->setObjectName(QStringLiteral("numelec%1").arg(k));
        sup->setFont(smallFont());
        placeTwips(sup, superscriptSlotLeft(k), 2730, 150, 165);
        sup->setAutoSize(true);
        numelec[k] = sup;

        auto* name = new Label(subshellName(k), client());
        name->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        placeTwips(name, nameLabelLeft(k), nameLabelTop(k), 255, 255);
        subshellLabel[k] = name;
    }

    for (int b = 1; b <= kBoxes; ++b) {
        auto* box = new PictureBox(client(), true);
        box->setObjectName(QStringLiteral("orbit%1").arg(b));
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setLineWidth(1);
        placeTwips(box, boxLeft(b), boxTop(b), 255, 255);
        box->resetScale();
        orbit[b] = box;
    }

    makeEnergyAxis(client(), 4440);

    tools = zv::shell::addToolsMenu(this, QStringLiteral("ZVinst\\econfig.txt"), QStringLiteral("Electron Configurations"),
                                    [this] { cmdExit_Click(); });
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
}

void aufbau::Form_Load() {
    // Keep the small table's size in pixels on any screen.
    placeTwips(Picture1, 2115, 3600, 6375 * twipsPerPixelX() / 15.0, 2895 * twipsPerPixelY() / 15.0);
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
    p->cls();
    p->drawWidth = 2;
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
    p->drawWidth = 1;
    p->foreColor = black;

    // A narrower cut of the window's type keeps two-letter symbols inside their cells.
    QFont bold = font();
    bold.setStretch(QFont::SemiCondensed);
    p->setDrawFont(bold);
    double x = 0, y = 0;
    for (int z = 1; z <= 89; ++z) {
        if (z >= 58 && z <= 71) continue;
        if (symbolPlace(tables, z, x, y)) p->printAt(x, y, tables.symbol[z]);
    }
    QFont plain = sansFont(8.25, false);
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
    Picture1->drawWidth = 1;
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
    Picture1->drawWidth = 1;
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
    moveToTwips(atomname, kNameCentre - atomname->width() * twipsPerPixelX() / 2, kNameTop);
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
    // Each superscript stands at the place of its subshell's entry in the notation:
    // an empty subshell before it (5f before 6d, 5s before 4d) moves it one place left.
    for (int k = 1; k <= kSubshells; ++k)
        moveToTwips(numelec[k], superscriptLeft(counts, k), 2730);
    spectroscopic->hide();
    spectroscopic->setCaption(notation);
    spectroscopic->show();
}

void aufbau::clearOrbitalBox() {
    if (boxIndex < 1 || boxIndex > kBoxes) return;
    orbit[boxIndex]->cls();
}

void aufbau::drawSingleArrow() {
    if (boxIndex < 1 || boxIndex > kBoxes) return;
    PictureBox* b = orbit[boxIndex];
    b->cls();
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

void aufbau::Form_Unload(bool&) {
    // This window goes first, then the periodic table and the instructions; the
    // atomic menu is usable again.
    Forms::unload(QStringLiteral("periodic"));
    zv::shell::Instructions::unloadIfLoaded();
    Forms::enable(QStringLiteral("atomic"), true);
}

} // namespace zv::atomic
