#include "matter/phases/pertab.h"
#include "core/elements.h"
#include "core/palette.h"
#include "matter/phases/model/phasemodel.h"
#include "core/numtext.h"
#include "platform/kit.h"
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QImage>
#include <cmath>
#include <map>
#include <tuple>

namespace zv::matter {

using namespace kit;

namespace {
// White or black, whichever reads better on the cell's colour: white on the blue and
// green cells, black on the red gas cells and on the white cells of unknown phase.
QColor symbolColourOn(const QColor& back) {
    const double l = relativeLuminance(back);
    return (1.05 / (l + 0.05)) >= ((l + 0.05) / 0.05) ? QColor(Qt::white) : QColor(Qt::black);
}

// A cell of the table: a label that keeps a picture of itself for each look it takes, by all
// that makes its look, and shows that picture whenever it looks so again. A sweep of the
// temperature bar recolours up to every cell at once, and a picture is drawn several times
// faster than a framed caption is laid out and painted. The pictures are kept for every
// opening of the window: four looks a cell, some 2 KB each, 1 MB at the most.
class PhaseCell : public Label {
public:
    using Label::Label;
    // Keeps a picture of the cell as it looks now, painted as every label paints, unless one
    // is kept already. (Not while a window paints: a picture is painted by a paint of its own.)
    void keepPicture() {
        auto& kept = pictures();
        const Look now = look();
        if (kept.count(now)) return;
        QImage picture(size() * now.scale, QImage::Format_RGB32);
        picture.setDevicePixelRatio(now.scale);
        m_paintingPicture = true;
        render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        m_paintingPicture = false;
        kept.emplace(now, picture);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!m_paintingPicture) {
            const auto& kept = pictures();
            if (const auto it = kept.find(look()); it != kept.end()) {
                QPainter(this).drawImage(0, 0, it->second);
                return;
            }
        }
        Label::paintEvent(e);
    }

private:
    // Whatever a cell's painting depends on that can differ from cell to cell or from one
    // time to the next: its symbol, face, size and screen, its ground and ink, and whether
    // it stands enabled. (Its frame and alignment are every cell's.)
    struct Look {
        QString symbol, face;
        int width, height;
        qreal scale;
        QRgb ground, ink;
        bool enabled;
        auto fields() const { return std::tie(symbol, face, width, height, scale, ground, ink, enabled); }
        bool operator<(const Look& o) const { return fields() < o.fields(); }
    };
    Look look() const {
        const QPalette& p = palette();
        return {text(),
                font().key(),
                width(),
                height(),
                devicePixelRatioF(),
                p.color(QPalette::Window).rgba(),
                p.color(QPalette::WindowText).rgba(),
                isEnabled()};
    }
    static std::map<Look, QImage>& pictures() {
        static std::map<Look, QImage> kept;
        return kept;
    }
    bool m_paintingPicture = false;
};
} // namespace

pertab::pertab() {
    setWindowTitle(QStringLiteral("Phases of the Elements"));
    setClientSizeTwips(7140, 4545);
    QWidget* c = client();

    // Stems on whole pixels: a one-stroke symbol such as I shows its ink, not a fringe of
    // half-tones that reads as neither the ink nor the cell's colour.
    QFont cellFont = face("MS Sans Serif", 9.75, true);
    cellFont.setHintingPreference(QFont::PreferFullHinting);
    for (int z = 1; z <= 103; ++z) {
        const Cell cell = elementCell(z);
        Label* l = new PhaseCell(elementSymbol(z), c);
        l->setObjectName(QStringLiteral("atom_%1").arg(z));
        l->setFont(cellFont);
        place(l, c, cell.left, cell.top, cell.width, cell.height);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        setTextColor(l, symbolColourOn(paletteColor(15)));
        setBackground(l, paletteColor(15));
        atom[z] = l;
        m_colour[z] = 15;
    }
    // A cell of each phase's colour, its symbol in the ink that reads on it, as one palette:
    // a cell that changes phase takes it in one change, not one for its ground and one for
    // its ink (a sweep of the bar recolours up to every cell at once).
    for (const int colour : {15, 12, 2, 9}) {
        QPalette p = atom[1]->palette();
        const QColor ground = paletteColor(colour), ink = symbolColourOn(ground);
        p.setColor(QPalette::Window, ground);
        p.setColor(QPalette::Base, ground);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, ink);
        m_cellPalette[colour] = p;
    }

    const QFont legendFont = face("MS Sans Serif", 8.25, true);
    Label4 = label(c, "Label4", QStringLiteral("solid"), 1680, 360, 720, 315, legendFont, Qt::AlignCenter);
    Label3 = label(c, "Label3", QStringLiteral("liquid"), 2400, 360, 720, 315, legendFont, Qt::AlignCenter);
    Label5 = label(c, "Label5", QStringLiteral("gas"), 3120, 360, 720, 315, legendFont, Qt::AlignCenter);
    Label6 = label(c, "Label6", QStringLiteral("un- known"), 3840, 360, 720, 315, face("Small Fonts", 6.75),
                   Qt::AlignCenter);
    setBackground(Label4, QColor(0, 0, 192));
    setBackground(Label3, QColor(0, 128, 0));
    setBackground(Label5, QColor(255, 0, 0));
    for (Label* l : {Label4, Label3, Label5}) setTextColor(l, symbolColourOn(l->palette().color(QPalette::Window)));
    Label6->setWordWrap(true);
    Label6->setFrameStyle(QFrame::Box | QFrame::Plain);

    Label2 = label(c, "Label2", QStringLiteral("Temperature"), 3240, 3600, 1500, 255, legendFont);
    HScroll1 = hbar(c, "HScroll1", 1, 6000, 20, 1, 1, 2040, 3840, 3615, 255);
    Label1 = label(c, "Label1", QString(), 3480, 4200, 1800, 285, face("MS Sans Serif", 9.75, true));

    tools = addTools(QStringLiteral("ZVinst\\elphase.txt"), QStringLiteral("Phases of the Elements"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));
    const auto acts = tools.menu->actions();
    for (QAction* a : acts)
        if (a->isSeparator()) a->setObjectName(QStringLiteral("seperator"));

    connect(HScroll1, &ScrollBar::change, this, [this] { HScroll1_Change(); });
    connect(HScroll1, &ScrollBar::scroll, this, [this] { HScroll1_Scroll(); });
}

void pertab::Form_Load() {
    // Both tables hold 106 items in kelvin, -10 where a value is not known.
    meltingPoints = shell::readSingleTable(QStringLiteral("meltp.dt"), 106, 106);
    boilingPoints = shell::readSingleTable(QStringLiteral("bp.dt"), 106, 106);
    colourByPhase();
    HScroll1->setValue(1);
    Label1->setCaption(numText(HScroll1->value()) + QStringLiteral(" Kelvin"));
}

void pertab::colourByPhase() {
    const int t = HScroll1->value();
    for (int z = 1; z <= 103; ++z) {
        const int colour = phaseColour(phaseAt(meltingPoints[z], boilingPoints[z], t));
        if (colour == m_colour[z]) continue;  // repaint only the cells that change
        m_colour[z] = colour;
        atom[z]->setPalette(m_cellPalette.at(colour));
        static_cast<PhaseCell*>(atom[z])->keepPicture();
    }
}

void pertab::HScroll1_Change() {
    Label1->setCaption(kelvinChangeText(HScroll1->value()));
    colourByPhase();
}

void pertab::HScroll1_Scroll() { Label1->setCaption(kelvinDragText(HScroll1->value())); }

} // namespace zv::matter

#include "moc_pertab.cpp"
