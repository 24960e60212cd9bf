#include "organic/conanal.h"
#include "core/numtext.h"
#include "organic/organicpictures.h"
#include "platform/plotmarks.h"
#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace zv::organic {

using namespace kit;
using conformation::Molecule;

namespace {
const QColor kCurve(0, 0, 200);
const QColor kStation(200, 0, 0);  // the conformations' marks and names

// Where a conformation's name stands on the diagram, in the drawing's pixels: the box of
// the given size nearest its mark (over it where that is as near) that keeps 2 pixels clear
// of the curve (drawn 2 pixels wide), of every mark and of the names already placed, inside
// the drawing and clear of the ticks along its left side and its foot. Empty when no such
// room lies near.
QRectF nameRoom(QPointF mark, QSizeF size, const std::vector<QPointF>& curve, const std::vector<QPointF>& marks,
                const std::vector<QRectF>& names, QSizeF drawing) {
    constexpr double kClear = 2, kNear = 40;
    // The places tried: the box's corner at (ox0 + i, oy0 + j) from the mark.
    const double ox0 = -size.width() - kNear, oy0 = -size.height() - kNear;
    const int nx = int(std::floor(kNear - ox0)) + 1, ny = int(std::floor(kNear - oy0)) + 1;
    // How many of the curve's points each place's box, with its clearance, holds: a point
    // lies in the boxes of a block of places, added in as a block of a difference table,
    // so that the curve is gone through once, not once a place.
    std::vector<int> onCurve(size_t(nx + 1) * size_t(ny + 1), 0);
    const auto at = [nx](int i, int j) { return size_t(j) * size_t(nx + 1) + size_t(i); };
    for (const QPointF& c : curve) {
        // Most of the curve lies beyond every place: passed over before any rounding.
        const double fromX = c.x() - mark.x() - size.width() - kClear - 1 - ox0, toX = c.x() - mark.x() + kClear + 1 - ox0;
        if (toX < 0 || fromX > nx - 1) continue;
        const double fromY = c.y() - mark.y() - size.height() - kClear - 1 - oy0, toY = c.y() - mark.y() + kClear + 1 - oy0;
        if (toY < 0 || fromY > ny - 1) continue;
        const int i0 = std::max(0, int(std::ceil(fromX))), i1 = std::min(nx - 1, int(std::floor(toX)));
        const int j0 = std::max(0, int(std::ceil(fromY))), j1 = std::min(ny - 1, int(std::floor(toY)));
        if (i0 > i1 || j0 > j1) continue;
        ++onCurve[at(i0, j0)], --onCurve[at(i1 + 1, j0)], --onCurve[at(i0, j1 + 1)], ++onCurve[at(i1 + 1, j1 + 1)];
    }
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            onCurve[at(i, j)] += (i > 0 ? onCurve[at(i - 1, j)] : 0) + (j > 0 ? onCurve[at(i, j - 1)] : 0) -
                                 (i > 0 && j > 0 ? onCurve[at(i - 1, j - 1)] : 0);
    // What a place's score and room depend on, worked out once a column and once a row (the
    // same sums as for a box at the place, so the places compare exactly as those boxes would).
    const double ticks = kTickLength + kClear + 1;
    const size_t columns = size_t(nx), rows = size_t(ny);
    std::vector<double> dx(columns), centred(columns), dy(rows), over(rows);
    std::vector<char> insideX(columns), insideY(rows);
    for (int i = 0; i < nx; ++i) {
        const QRectF r(mark.x() + ox0 + i, mark.y(), size.width(), size.height());
        insideX[size_t(i)] = !(r.left() < ticks || r.right() > drawing.width() - 1);
        dx[size_t(i)] = std::max({r.left() - mark.x(), 0.0, mark.x() - r.right()});
        centred[size_t(i)] = 0.05 * std::abs(r.center().x() - mark.x());
    }
    for (int j = 0; j < ny; ++j) {
        const QRectF r(mark.x(), mark.y() + oy0 + j, size.width(), size.height());
        insideY[size_t(j)] = !(r.top() < 1 || r.bottom() > drawing.height() - ticks);
        dy[size_t(j)] = std::max({r.top() - mark.y(), 0.0, mark.y() - r.bottom()});
        over[size_t(j)] = r.bottom() > mark.y() ? 0.5 : 0;
    }
    QRectF best;
    double bestScore = 0;
    for (int j = 0; j < ny; ++j) {
        if (!insideY[size_t(j)]) continue;
        const double dyj = dy[size_t(j)], overj = over[size_t(j)];
        // No place of the row can beat the best so far: the distance is at least dy.
        if (!best.isEmpty() && dyj + overj >= bestScore) continue;
        for (int i = 0; i < nx; ++i) {
            if (!insideX[size_t(i)] || onCurve[at(i, j)] > 0) continue;
            const double dxi = dx[size_t(i)];
            // Nearest first; of boxes as near, one over the mark, centred on it. The distance
            // is at least the larger of dx and dy, which alone may rule the place out.
            if (!best.isEmpty() && std::max(dxi, dyj) + overj + centred[size_t(i)] >= bestScore) continue;
            const double score = std::hypot(dxi, dyj) + overj + centred[size_t(i)];
            if (!best.isEmpty() && score >= bestScore) continue;
            const QRectF r(mark.x() + ox0 + i, mark.y() + oy0 + j, size.width(), size.height());
            const QRectF clear = r.adjusted(-kClear - 1, -kClear - 1, kClear + 1, kClear + 1);
            bool free = true;
            for (const QPointF& m : marks)
                free = free && !clear.intersects(QRectF(m.x() - kMarkReach, m.y() - kMarkReach, 2 * kMarkReach + 1,
                                                        2 * kMarkReach + 1));
            for (const QRectF& n : names) free = free && !clear.intersects(n);
            if (!free) continue;
            best = r;
            bestScore = score;
        }
    }
    return best;
}
} // namespace

conanal::conanal() {
    setWindowTitle(QStringLiteral("Conformational Analysis"));
    // Taller than first laid out, so the conformation picture can be large enough to read
    // beside the controls, above the full-size energy curve.
    setClientSizeTwips(9600, 7980);
    setFocusRules(true);  // ethane's option takes the focus when shown, and so is picked
    QWidget* c = client();
    const QFont bold = face(QStringLiteral("MS Sans Serif"), 9.75, true);
    Frame1 = frame(c, QStringLiteral("Frame1"), QStringLiteral("Molecules:"), 240, 240, 1575, 1695);
    const char* const names[3] = {"ethane", "butane", "cyclohexane"};
    for (int i = 0; i < 3; ++i)
        molecule[i] = option(Frame1, QStringLiteral("molecule%1").arg(i), QString::fromLatin1(names[i]), 120,
                             360 + 360 * i, 1335, 255);
    Command1 = button(c, QStringLiteral("Command1"), QStringLiteral("rotate"), 2400, 360, 1815, 495);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("conformation:"), 2400, 1200, 1680, 375, bold);
    // The values stand a little right of where first laid out: in our face the captions
    // before them run up to that point.
    con = label(c, QStringLiteral("con"), QString(), 4050, 1200, 2130, 375, bold);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("torsion angle:"), 2400, 1680, 1680, 375, bold);
    angle = label(c, QStringLiteral("angle"), QString(), 4050, 1680, 480, 375, bold);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("degrees"), 4590, 1680, 1500, 375, bold);
    conpict = pictureBox(c, QStringLiteral("conpict"), 6240, 120, 3120, 2280, false);
    // The energy diagram where the designed picture of it stood: its title over the energies,
    // the plot, and under it the angles and the axis's title.
    energyTitle = label(c, QStringLiteral("energyTitle"), QStringLiteral("Energy (kJ/mol)"), 240, 2520, 2400, 285, bold);
    poten = plotArea(c, QStringLiteral("poten"), 1080, 2880, 8160, 4230);
    poten->setBackground(Qt::white);
    poten->setDrawFont(face(QStringLiteral("MS Sans Serif"), 8.25));
    for (size_t k = 0; k < energyNumbers.size(); ++k)
        energyNumbers[k] = label(c, QStringLiteral("energy%1").arg(5 * k), plainText(int(5 * k)), 480, 2880, 555, 255,
                                 face(), Qt::AlignRight | Qt::AlignVCenter);
    for (size_t k = 0; k < angleNumbers.size(); ++k)
        angleNumbers[k] = label(c, QStringLiteral("angle%1").arg(60 * k), plainText(int(60 * k)), 1080, 7140, 480, 255,
                                face(), Qt::AlignCenter);
    angleTitle = label(c, QStringLiteral("angleTitle"), QString(), 1080, 7440, 8160, 285, bold, Qt::AlignCenter);
    // The numbers show with a molecule's diagram, each at its value.
    for (Label* n : energyNumbers) n->hide();
    for (Label* n : angleNumbers) n->hide();

    for (int i = 0; i < 3; ++i) connect(molecule[i], &OptionButton::click, this, [this, i] { molecule_Click(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    tools = addTools(QStringLiteral("ZVinst\\conanal.txt"), QStringLiteral("Conformational Analysis"));
}

void conanal::molecule_Click(int) {
    torsionAngle = -60;
    Command1_Click();
}

void conanal::Command1_Click() {
    torsionAngle += 60;
    angle->setCaption(plainText(torsionAngle));
    Molecule m;
    if (molecule[0]->value()) m = Molecule::Ethane;
    else if (molecule[1]->value()) m = Molecule::Butane;
    else if (molecule[2]->value()) m = Molecule::Cyclohexane;
    else return;  // no molecule chosen yet: only the angle moves
    const conformation::Step s = conformation::step(m, torsionAngle);
    drawDiagram(m);
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(angle)})
        w->setVisible(s.showAngle);
    con->setCaption(s.name);
    pictureInto(conpict, zvpict(s.picture), &pictures);
    if (conformation::cycleEnds(m, torsionAngle)) torsionAngle = -60;
}

void conanal::drawDiagram(Molecule m) {
    const conformation::EnergyDiagram d = conformation::energyDiagram(m);
    // The kit's room round both ranges, so that a mark at an axis's end stands whole.
    const double perY = scaleWithRoom(poten, 0, d.kJMax, d.xMax, 0).y;
    PictureBox::Batch batch(*poten);
    poten->clear();
    for (size_t k = 0; k < energyNumbers.size(); ++k) {
        const double kJ = d.kJStep * double(k);
        const bool shown = kJ <= d.kJMax;
        energyNumbers[k]->setVisible(shown);
        if (!shown) continue;
        placeBeside(energyNumbers[k], poten, kJ);
        tickUp(poten, kJ);
    }
    for (size_t k = 0; k < angleNumbers.size(); ++k) {
        const bool shown = k < d.xNumbers.size();
        angleNumbers[k]->setVisible(shown);
        if (!shown) continue;
        placeUnder(angleNumbers[k], poten, d.xNumbers[k]);
        tickAcross(poten, d.xNumbers[k]);
    }
    angleTitle->setCaption(d.xTitle);
    poten->penWidth = 2;
    for (size_t i = 1; i < d.curve.size(); ++i)
        poten->line(d.curve[i - 1].x, d.curve[i - 1].kJ, d.curve[i].x, d.curve[i].kJ, kCurve);
    poten->penWidth = 1;
    // Each conformation a mark on the curve, its name near it clear of the curve: over a peak,
    // beside a valley's wall. Where no room is found, over the mark, the first and the last
    // names kept inside the plot, beginning or ending at their marks.
    const QColor pen = poten->penColor;
    poten->penColor = kStation;
    const std::vector<QRectF>& rooms = nameRooms(m, d);
    for (size_t k = 0; k < d.stations.size(); ++k) {
        const conformation::Station& st = d.stations[k];
        drawMark(poten, st.x, st.kJ, MarkShape::Disc, kStation);
        const QString name = QString::fromLatin1(st.name);
        const double w = poten->textWidth(name);
        const double h = poten->textHeight(name);
        double left = st.x == 0 ? st.x : st.x == d.xMax ? st.x - w : st.x - w / 2;
        double top = st.kJ + (kMarkReach + 3) * perY + h;
        if (!rooms[k].isEmpty()) {
            const QPointF at = poten->toUser(rooms[k].topLeft());
            left = at.x();
            top = at.y();
        }
        // On white where the curve runs behind it, as a halo would keep it.
        poten->box(left, top, left + w, top - h, Qt::white, true);
        poten->printAt(left, top, name);
    }
    poten->penColor = pen;
}

namespace {
// A molecule's rooms for its names, found at one size of the drawing in one face.
struct FoundRooms {
    Molecule molecule;
    QSize drawing;
    QString face;
    std::vector<QRectF> rooms;
};
// Every molecule's rooms found so far, for every window: a deque, so that a reference given out
// stays good as more are found.
std::deque<FoundRooms>& foundRooms() {
    static std::deque<FoundRooms> found;
    return found;
}
} // namespace

void conanal::forgetNameRooms() { foundRooms().clear(); }

// Each conformation's room for its name on the diagram as it is drawn now (empty where none is
// near), in the drawing's pixels. They depend on the molecule, the drawing's size and its face
// alone, and the rotate button draws the same diagram again and again: each molecule's are
// found the first time it is drawn at a size, and taken again at every later drawing.
const std::vector<QRectF>& conanal::nameRooms(Molecule m, const conformation::EnergyDiagram& d) {
    std::deque<FoundRooms>& found = foundRooms();
    const QSize drawing(poten->innerWidth(), poten->innerHeight());
    const QString face = poten->drawFont().key();
    for (const FoundRooms& f : found)
        if (f.molecule == m && f.drawing == drawing && f.face == face) return f.rooms;

    std::vector<QPointF> curvePixels, markPixelsAt;
    for (size_t i = 1; i < d.curve.size(); ++i) {
        const QPointF a = poten->toPixel(d.curve[i - 1].x, d.curve[i - 1].kJ), b = poten->toPixel(d.curve[i].x, d.curve[i].kJ);
        const int steps = std::max(1, int(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) * 2)));
        for (int k = 0; k <= steps; ++k) curvePixels.push_back(a + (b - a) * (double(k) / steps));
    }
    for (const conformation::Station& st : d.stations) markPixelsAt.push_back(poten->toPixel(st.x, st.kJ));
    std::vector<QRectF> rooms, placed;
    for (const conformation::Station& st : d.stations) {
        const QString name = QString::fromLatin1(st.name);
        const QPointF corner = poten->toPixel(0, 0), far = poten->toPixel(poten->textWidth(name), poten->textHeight(name));
        const QSizeF size(std::abs(far.x() - corner.x()), std::abs(far.y() - corner.y()));
        const QRectF room = nameRoom(poten->toPixel(st.x, st.kJ), size, curvePixels, markPixelsAt, placed,
                                     QSizeF(drawing));
        rooms.push_back(room);
        if (!room.isEmpty()) placed.push_back(room);
    }
    found.push_back({m, drawing, face, std::move(rooms)});
    return found.back().rooms;
}

// Every close shows the menu and closes the structure picture; closing the window by its
// frame leaves the instruction viewer and the molecular-weight window as they are.
void conanal::Form_Unload(bool& cancel) {
    TopicWindow::Form_Unload(cancel);
    Forms::unload(QStringLiteral("molstruct"));
}

} // namespace zv::organic

#include "moc_conanal.cpp"
