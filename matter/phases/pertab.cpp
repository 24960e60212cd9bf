#include "pertab.h"
#include "elements.h"
#include "instructions.h"
#include "palette.h"
#include "phasemodel.h"
#include "numtext.h"
#include "phaseui.h"
#include <QAction>
#include <QMenu>

namespace zv::matter {

namespace {
void paintCell(QLabel* l, const QColor& back) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, back);
    l->setPalette(pal);
}
} // namespace

pertab::pertab() : FormT(QStringLiteral("pertab")) {
    setWindowTitle(QStringLiteral("Phases of the Elements"));
    setClientSizeTwips(7140, 4545);
    QWidget* c = client();

    const QFont cellFont = uiFont("MS Sans Serif", 9.75, true);
    for (int z = 1; z <= 103; ++z) {
        const Cell cell = elementCell(z);
        Label* l = makeLabel(c, QStringLiteral("atom_%1").arg(z), elementSymbol(z), cell.left, cell.top,
                             cell.width, cell.height, cellFont);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        pal.setColor(QPalette::Window, qbColor(15));
        l->setPalette(pal);
        atom[z] = l;
        m_colour[z] = 15;
    }

    const QFont legendFont = uiFont("MS Sans Serif", 8.25, true);
    auto legend = [&](const char* name, const QString& text, double left, const QColor& back) {
        Label* l = makeLabel(c, name, text, left, 360, 720, 315, legendFont);
        l->setAlignment(Qt::AlignCenter);
        if (back.isValid()) {
            l->setAutoFillBackground(true);
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, back);
            pal.setColor(QPalette::WindowText, Qt::white);
            l->setPalette(pal);
        }
        return l;
    };
    Label4 = legend("Label4", QStringLiteral("solid"), 1680, QColor(0, 0, 192));
    Label3 = legend("Label3", QStringLiteral("liquid"), 2400, QColor(0, 128, 0));
    Label5 = legend("Label5", QStringLiteral("gas"), 3120, QColor(255, 0, 0));
    Label6 = legend("Label6", QStringLiteral("un- known"), 3840, QColor());
    Label6->setFont(uiFont("Small Fonts", 6.75));
    Label6->setWordWrap(true);
    Label6->setFrameStyle(QFrame::Box | QFrame::Plain);

    Label2 = makeLabel(c, "Label2", QStringLiteral("Temperature"), 3240, 3600, 1500, 255,
                       uiFont("MS Sans Serif", 8.25, true));
    HScroll1 = new ScrollBar(Qt::Horizontal, c);
    HScroll1->setObjectName("HScroll1");
    HScroll1->setRange(1, 6000);
    HScroll1->setValue(1);
    HScroll1->setSmallChange(20);
    HScroll1->setLargeChange(1);
    placeTwips(HScroll1, 2040, 3840, 3615, 255);
    Label1 = makeLabel(c, "Label1", QString(), 3480, 4200, 1800, 285, uiFont("MS Sans Serif", 9.75, true));

    tools = shell::addToolsMenu(this, QStringLiteral("ZVinst\\elphase.txt"), QStringLiteral("Phases of the Elements"),
                                [this] { cmdExit_Click(); });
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

void pertab::Form_Unload(bool&) {
    Forms::show(QStringLiteral("matter"));
    shell::exitToMenu(this, QStringLiteral("matter"));
}

void pertab::colourByPhase() {
    const int t = HScroll1->value();
    for (int z = 1; z <= 103; ++z) {
        const int colour = phaseColour(phaseAt(meltingPoints[z], boilingPoints[z], t));
        if (colour == m_colour[z]) continue;  // repaint only the cells that change
        m_colour[z] = colour;
        paintCell(atom[z], qbColor(colour));
    }
}

void pertab::HScroll1_Change() {
    Label1->setCaption(kelvinChangeText(HScroll1->value()));
    colourByPhase();
}

void pertab::HScroll1_Scroll() { Label1->setCaption(kelvinDragText(HScroll1->value())); }

} // namespace zv::matter
