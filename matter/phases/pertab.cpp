#include "matter/phases/pertab.h"
#include "core/elements.h"
#include "core/palette.h"
#include "matter/phases/model/phasemodel.h"
#include "core/numtext.h"
#include "platform/kit.h"
#include <QAction>
#include <QMenu>
#include <cmath>

namespace zv::matter {

using namespace kit;

namespace {
// White or black, whichever reads better on the cell's colour: white on the blue and
// green cells, black on the red gas cells and on the white cells of unknown phase.
QColor symbolColourOn(const QColor& back) {
    const double l = relativeLuminance(back);
    return (1.05 / (l + 0.05)) >= ((l + 0.05) / 0.05) ? QColor(Qt::white) : QColor(Qt::black);
}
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
        Label* l = label(c, QStringLiteral("atom_%1").arg(z), elementSymbol(z), cell.left, cell.top, cell.width,
                         cell.height, cellFont, Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        setTextColor(l, symbolColourOn(paletteColor(15)));
        setBackground(l, paletteColor(15));
        atom[z] = l;
        m_colour[z] = 15;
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
        setBackground(atom[z], paletteColor(colour));
        setTextColor(atom[z], symbolColourOn(paletteColor(colour)));
    }
}

void pertab::HScroll1_Change() {
    Label1->setCaption(kelvinChangeText(HScroll1->value()));
    colourByPhase();
}

void pertab::HScroll1_Scroll() { Label1->setCaption(kelvinDragText(HScroll1->value())); }

} // namespace zv::matter

#include "moc_pertab.cpp"
