#include "viewer/moleculeviewer.h"
#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include <QDir>
#include <QFileDialog>
#include <algorithm>
#include <cmath>

namespace zv::viewer {

namespace {
const QString kRotateHint = QStringLiteral("To Rotate Molecule, Hold Left Mouse Button and Drag");
const QString kQueryHint = QStringLiteral("    Click on atoms to get bond distance and angles");
const QString kFilter = QStringLiteral("All Files (*);;Text (*.txt)");
const QString kTextFilter = QStringLiteral("Text (*.txt)");

// Mask and ball pictures by sprite kind (the order of SpriteKind).
constexpr const char* kSprites[8][2] = {{"h1m", "h1"},     {"catm", "cat1"}, {"oatm", "oat1"}, {"natm", "nat1"},
                                        {"clatm", "clat1"}, {"fatm", "fat"},  {"satm", "sat"},  {"atm", "at1"}};

QString realOpenDialog(QWidget* parent, const QString& folder, const QString& filter, const QString& selected) {
    QString chosen = selected;
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter, &chosen);
}
} // namespace

// ---- drawing window ----

molplot::molplot(QWidget* parent, rotator* panel, MoleculeModel& model)
    : PictureBox(parent, false), m_panel(panel), m_model(model) {
    setObjectName(QStringLiteral("molplot"));
    kit::place(this, parent, 40, 355, 5925, 6195);
    setBackground(QColor(192, 192, 192));
    setScale(0, 0, width(), height());  // pixels from the top left, y downwards
    setDrawFont(kit::face(QStringLiteral("MS Sans Serif"), 8.25, true));
    penColor = palette().color(QPalette::WindowText);
    Label1 = kit::label(this, QStringLiteral("Label1"), QString(), 60, 5820, 300, 195);

    Label1->setAutoSize(true);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(Label1, &Label::changed, this, [this] { Label1_Change(); });
    connect(this, &PictureBox::mouseDown, this, [this](int b, int, double x, double y) { Form_MouseDown(b, x, y); });
    connect(this, &PictureBox::mouseMove, this, [this](int b, int, double x, double y) { Form_MouseMove(b, x, y); });
    connect(this, &PictureBox::mouseUp, this, [this](int b, int, double x, double y) { Form_MouseUp(b, x, y); });
}

void molplot::Form_Load() {
    for (int k = 0; k < 8; ++k) {
        const QString base = QStringLiteral("ZVpicts\\viewer\\");
        m_mask[k] = readPicture(base + QLatin1String(kSprites[k][0]) + QStringLiteral(".png"))
                        .convertToFormat(QImage::Format_RGB32);
        m_ball[k] = readPicture(base + QLatin1String(kSprites[k][1]) + QStringLiteral(".png"))
                        .convertToFormat(QImage::Format_RGB32);
    }
    show();
    MoleculeModel& m = m_model;
    m.dragFlag = 'y';
    m.loadDefaultMolecule();
    m.centreMolecule();
    Form_MouseMove(0, 0, 0);
    Form_MouseUp(1, 0, 0);
    m.dragFlag = 'n';
}

void molplot::bondLine(int b, bool roundSecondEnd) {
    const MoleculeModel& m = m_model;
    const int a = m.bonds[b][1], c = m.bonds[b][2];
    double x2 = m.lineX(c), y2 = m.lineY(c);
    if (roundSecondEnd) {
        x2 = toInt16(x2);
        y2 = toInt16(y2);
    }
    line(m.lineX(a), m.lineY(a), x2, y2);
}

void molplot::drawWireframe() {
    MoleculeModel& m = m_model;
    m.selCount = 0;
    clear();
    for (int b = 1; b <= m.bondCount; ++b) bondLine(b, false);
    m_shown = Shown::Wireframe;
}

void molplot::drawBondOrders() {
    MoleculeModel& m = m_model;
    for (int b = 1; b <= m.bondCount; ++b) {
        if (m.bonds[b][0] == 0) m.bonds[b][0] = 1;
        penWidth = MoleculeModel::orderWidth(m.bonds[b][0]);
        bondLine(b, false);
    }
    m_shown = Shown::BondOrders;
}

void molplot::drawAtomLabels(bool overLines) {
    if (!m_panel->alab->value()) return;
    const MoleculeModel& m = m_model;
    for (int i = 1; i <= m.atomCount; ++i) {
        const double x = std::clamp(m.screenX[i] + float(kLabelX), -32768.0f, 32767.0f);
        const double y = std::clamp(m.screenY[i] + float(kLabelY), -32768.0f, 32767.0f);
        if (overLines)
            box(x - 1, y, x + textWidth(m.atomLabel[i]) + 1, y + textHeight(m.atomLabel[i]), background(), true);
        printAt(x, y, m.atomLabel[i]);
    }
}

void molplot::drawSprites() {
    MoleculeModel& m = m_model;
    for (const SpriteStep& step : m.spriteOrder()) {
        const int kind = static_cast<int>(spriteKind(m.atomLabel[step.atom]));
        for (int b : step.bonds) {
            penWidth = MoleculeModel::spriteBondWidth(m.bonds[b][0]);
            bondLine(b, true);
        }
        copyPicture(m_mask[kind], step.left, step.top, RasterOp::And);
        copyPicture(m_ball[kind], step.left, step.top, RasterOp::Xor);
    }
    m_shown = Shown::Sprites;
    drawAtomLabels(false);
}

void molplot::drawPickMark(int k) {
    const MoleculeModel& m = m_model;
    penWidth = 2;
    const double cx = double(m.screenX[k]), cy = double(m.screenY[k]);
    auto px = [](double v) { return std::clamp(v, -32768.0, 32767.0); };
    line(px(cx + 187), px(cy + 199), px(cx + 199), px(cy + 187));
    line(px(cx + 187), px(cy + 187), px(cx + 199), px(cy + 199));
}

void molplot::atomLabelsChanged() {
    if (m_panel->alab->value()) {
        drawAtomLabels(m_shown != Shown::Sprites);
        return;
    }
    if (m_shown == Shown::Sprites) {
        // As a drag's release draws them: over the thin wireframe.
        penWidth = 1;
        drawWireframe();
        drawSprites();
        return;
    }
    // The bonds as they were, and the marks of the atoms picked so far: a measurement
    // under way goes on.
    const MoleculeModel& m = m_model;
    clear();
    if (m_shown == Shown::BondOrders) {
        drawBondOrders();
    } else {
        penWidth = 1;
        for (int b = 1; b <= m.bondCount; ++b) bondLine(b, false);
    }
    for (int i = 1; i <= m.selCount && i < int(m.selAtoms.size()); ++i) drawPickMark(int(m.selAtoms[size_t(i)]));
    penWidth = 1;
}

void molplot::resetSelection() {
    m_model.resetSelection();
    Label1->setCaption(QString());
}

void molplot::Label1_Change() {
    if (Label1->caption() != QLatin1String("  ")) return;
    clear();
    drawBondOrders();
    drawAtomLabels();
}

void molplot::Form_MouseDown(int Button, double X, double Y) {
    MoleculeModel& m = m_model;
    if (Button == 2) {
        resetSelection();
        if (m_panel->rotate->value()) m_panel->query->setValue(true);
        else m_panel->rotate->setValue(true);
        return;
    }
    if (m_panel->rotate->value()) {
        m.dragFlag = 'y';
        return;
    }
    const int k = m.atomAt(X, Y);
    if (k == 0) {
        resetSelection();
        drawWireframe();
        drawAtomLabels();
        Label1->setCaption(QString());
        return;
    }
    drawPickMark(k);
    Label1->setCaption(QString());
    const MoleculeModel::Pick p = m.pick(k);
    penWidth = 1;
    if (p != MoleculeModel::Pick::Marked) {
        resetSelection();
        drawWireframe();
        drawAtomLabels();
        Label1->setCaption(QString());
        return;
    }
    Label1->setCaption(m.result());
}

void molplot::Form_MouseMove(int, double X, double Y) {
    penWidth = 1;
    MoleculeModel& m = m_model;
    if (!m_panel->rotate->value() || m.dragFlag != 'y') return;
    m.dragTo(X, Y);
    m.rotateAndProject(m_panel->scal->value(), m_panel->threed->value());
    drawWireframe();
}

void molplot::Form_MouseUp(int, double, double) {
    MoleculeModel& m = m_model;
    if (m.dragFlag != 'y') return;
    if (!m_panel->rotate->value()) {
        drawAtomLabels();
        return;
    }
    m.dragFlag = 'n';
    m.commitRotation();
    if (m_panel->spheres->value()) drawSprites();
    else drawAtomLabels();
}

// ---- control panel ----

rotator::rotator(QWidget* parent, MoleculeModel& model) : QFrame(parent), m_model(model) {
    setObjectName(QStringLiteral("rotator"));
    kit::setBackground(this, QColor(192, 192, 192));
    // Blue and red darkened until each reads at 5:1 or more on the panel's grey.
    const QColor blue(0, 0, 220), red(140, 0, 0);
    Label4 = kit::label(this, QStringLiteral("Label4"), QStringLiteral("MODE"), 960, 120, 615, 225);
    rotate = kit::option(this, QStringLiteral("rotate"), QStringLiteral("Rotate"), 120, 360, 930, 405);
    query = kit::option(this, QStringLiteral("query"), QStringLiteral("Query"), 120, 720, 825, 360);
    spheres = kit::check(this, QStringLiteral("spheres"), QStringLiteral("Spheres"), 1440, 360, 1095, 375);
    alab = kit::check(this, QStringLiteral("alab"), QStringLiteral("Atom labels"), 1440, 720, 1335, 375);
    // A few pixels in from the panel's edge, which our wider face would otherwise touch.
    lsens = kit::label(this, QStringLiteral("lsens"), QStringLiteral("Sensitivity"), 60, 1320, 885, 195);
    sensitivity = kit::vbar(this, QStringLiteral("sensitivity"), 100, 1, 1, 10, 50, 285, 1560, 300, 2175);
    pl = kit::label(this, QStringLiteral("pl"), QStringLiteral("Perspective"), 1005, 1320, 1020, 195);
    threed = kit::vbar(this, QStringLiteral("threed"), 100, 1, 1, 10, 50, 1155, 1560, 330, 2175);
    Label1 = kit::label(this, QStringLiteral("Label1"), QStringLiteral("Distant"), 1560, 1680, 615, 180);
    Label2 = kit::label(this, QStringLiteral("Label2"), QStringLiteral("Close"), 1560, 3360, 480, 195);
    Label3 = kit::label(this, QStringLiteral("Label3"), QStringLiteral("Size"), 2400, 1320, 375, 195);
    scal = kit::vbar(this, QStringLiteral("scal"), 100, 0, 1, 10, 40, 2385, 1545, 315, 2175);
    fileget = kit::button(this, QStringLiteral("fileget"), QStringLiteral("Get File"), 720, 3960, 1335, 375);
    lshape = kit::label(this, QStringLiteral("lshape"), QStringLiteral("p-dichlorobenzene"), 120, 4860, 1605, 225);

    for (Label* l : {lsens, pl, Label3}) kit::setTextColor(l, blue);
    for (Label* l : {Label1, Label2}) kit::setTextColor(l, red);
    rotate->setValue(true);
    spheres->setValue(1);
    connect(rotate, &OptionButton::click, this, [this] { rotate_Click(); });
    connect(query, &OptionButton::click, this, [this] { query_Click(); });
    connect(alab, &CheckBox::click, this, [this](int) {
        if (plot) plot->atomLabelsChanged();
    });
    connect(sensitivity, &ScrollBar::change, this, [this](int) { sensitivity_Change(); });
    connect(fileget, &QPushButton::clicked, this, [this] { fileget_Click(); });
}

void rotator::Form_Load() {
    plot->resetSelection();
    plot->Form_Load();
    m_model.radPerPixel = 50.0f / 1500.0f;
    m_model.dragFlag = 'n';
}

void rotator::sensitivity_Change() { m_model.setSensitivity(sensitivity->value()); }

void rotator::query_Click() {
    spheres->setValue(0);
    plot->resetSelection();
    plot->Label1->setCaption(QString());
    plot->show();
    hints->Label1->setCaption(kQueryHint);
    plot->Label1->setCaption(QStringLiteral("  "));
}

void rotator::rotate_Click() {
    plot->Label1->setCaption(QString());
    plot->resetSelection();
    plot->show();
    hints->Label1->setCaption(kRotateHint);
}

void rotator::fileget_Click() {
    const QString folder = QDir(dataRoot()).filePath(QStringLiteral("molecules"));
    const QString path = openDialog ? openDialog(this, folder, kFilter, kTextFilter)
                                    : realOpenDialog(this, folder, kFilter, kTextFilter);
    if (path.isEmpty()) return;  // cancelled: nothing changes
    Structure s;
    try {
        BusyCursor busy;
        s = readStructureFile(path);
    } catch (const DataError& e) {
        // The shown molecule, its name, the picture and the selection all stay.
        showMessage(e.text, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    MoleculeModel& m = m_model;
    m.install(s);
    plot->clear();
    plot->resetSelection();
    lshape->setCaption(s.name);
    scal->setValue(MoleculeModel::scalForAtoms(s.atomCount));
    rotate->setValue(true);
    spheres->setValue(1);
    plot->show();
    m.centreMolecule();
    m.rotateAndProject(scal->value(), threed->value());
    plot->drawWireframe();
    plot->drawWireframe();
    // The drawing and the panel are never disabled: a tool the viewer lends disables the
    // whole viewer, and the tool's way back enables it (shell/shared.h).
}

// ---- hint strip and title card ----

capform::capform(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("capform"));
    kit::place(this, parent, 500, 10, 4800, 300);
    Label1 = kit::label(this, QStringLiteral("Label1"), kRotateHint, 45, 45, 4935, 285);
    // A darker blue: the strip stands on the workspace's grey (171, 171, 171).
    kit::setTextColor(Label1, QColor(0, 0, 180));
}

title::title(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("title"));
    kit::place(this, parent, 5800, 40, 2600, 1010);
    QFont f = kit::face(QStringLiteral("MS Sans Serif"), 18, true, true);
    f.setUnderline(true);
    // Centred over the card: the lines of our wider face keep a margin at both of its edges.
    Label1 = kit::label(this, QStringLiteral("Label1"), QString(), (2600 - 3630) / 2.0, 120, 3630, 435, f, Qt::AlignCenter);

    // A grey dark enough for the white title to read at 5:1.
    kit::setBackground(this, QColor(108, 108, 108));
    kit::setTextColor(Label1, Qt::white);
}

void title::Form_Load() {
    // Two centred lines; the label grows down to hold both.
    Label1->setCaption(QStringLiteral("Molecular\nStructure"));
    Label1->resize(Label1->width(), std::max(Label1->height(), Label1->sizeHint().height()));
}

// ---- frame ----

MDIForm1::MDIForm1() {
    setWindowTitle(QStringLiteral("Molecular Structure and Analysis"));
    setClientSizeTwips(9375, 7050);
    kit::setBackground(client(), QColor(171, 171, 171));  // the application workspace
    panel = new rotator(client(), model);
    plot = new molplot(client(), panel, model);
    caption = new capform(client());
    card = new title(client());

    kit::place(panel, client(), 6230, 1100, 2880, 5460);
    panel->plot = plot;
    panel->hints = caption;
    tools = addTools(QStringLiteral("ZVinst\\mstruct.txt"), QStringLiteral("Molecular Structure and Analysis"));
}

void MDIForm1::Form_Load() {
    setLeftTwips(0);
    setTopTwips(0);
    panel->Form_Load();
    card->Form_Load();
}

} // namespace zv::viewer

#include "moc_moleculeviewer.cpp"
