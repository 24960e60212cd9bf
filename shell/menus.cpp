#include "shell/menus.h"
#include "core/datapaths.h"
#include "platform/images.h"
#include "platform/kit.h"
#include "platform/msgbox.h"
#include "shell/shared.h"
#include "shell/instructions.h"
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>

namespace zv::shell {

// ---- main menu ----

Zelvarin::Zelvarin()
    : MenuT(QStringLiteral("Zelvarin"), QStringLiteral("ZVpicts\\menus\\zelvarin.png"), 9480, 7150,
            {{165, 1920, 1005, 1725, "tools"},
             {1770, 1980, 1005, 1725, "tasks"},
             {3585, 1980, 1005, 1725, "atomic"},
             {5025, 2145, 1905, 1725, "molecularOld"},
             {225, 4245, 1140, 1725, "equilib"},
             {1695, 4155, 1395, 1800, "matter"},
             {3240, 4095, 1065, 1620, "reactmenu"},
             {4440, 4200, 1590, 1500, "thermo"},
             {360, 6480, 1080, 585, ""},
             {6120, 4080, 1095, 1695, "Organic"}}) {
    setWindowTitle(QStringLiteral("Zelvarin6"));
    // Our substitute font is wider than the designed one: the label keeps its right edge
    // and grows to the left over the plain top of the picture.
    About = kit::label(client(), QStringLiteral("About"), QStringLiteral("About Zelvarin"), 7995 + 1170 - 1800, 240,
                       1800, 240, kit::face(), Qt::AlignRight | Qt::AlignVCenter);
    About->setCursor(Qt::PointingHandCursor);
    About->setStyleSheet(QStringLiteral("QLabel { color: rgb(0,0,128); text-decoration: underline; }"));
    About->raise();
    connect(About, &Label::clicked, this, [this] { if (isEnabled()) About_Click(); });
}

void Zelvarin::Form_Load() {
    PictureMenu::Form_Load();  // height 7150 and scaleform; the position below uses the fixed box
    double left = (screenWidthTwips() - 9600) / 2;
    double top = (screenHeightTwips() - 7600) / 2;
    if (top < 0) top = 0;
    setLeftTwips(left);
    setTopTwips(top);
    returnForm = QStringLiteral("Zelvarin");
    About->raise();
}

void Zelvarin::menuselect_Click(int Index) {
    if (Index == 8) {
        quitProgram();  // the end at once, without the windows' exit protocols
        return;
    }
    if (Index < 0 || Index > 9) return;
    const QString target = menuselect(Index).opens;
    if (!Forms::has(target)) return;
    BusyCursor busy;
    Form* t = Forms::load(target);
    if (!t) return;  // reported; the main menu stays
    t->setTopTwips(topTwips());
    t->setLeftTwips(leftTwips());
    t->show();
    t->raise();
    t->activateWindow();
    t->setEnabled(true);
    unload();
}

void Zelvarin::About_Click() {
    if (!aboutzv::show()) return;
    setEnabled(false);
}

aboutzv::aboutzv() : FormT(QStringLiteral("aboutzv")) {
    setWindowTitle(QStringLiteral("About Zelvarin"));
    setClientSizeTwips(7770, 5505);
    kit::setBackColor(client(), Qt::white);
    picture = kit::image(client(), QStringLiteral("picture"), 0, 0);
}

void aboutzv::Form_Load() {
    kit::loadInto(picture, QStringLiteral("ZVpicts\\menus\\about.png"));
    centerOnScreen();
}

void aboutzv::Form_Unload(bool&) { Forms::enable(QStringLiteral("Zelvarin"), true); }

// ---- tools menu ----

tools::tools()
    : MenuT(QStringLiteral("tools"), QStringLiteral("ZVpicts\\menus\\tools.png"), 9510, 7290,
            {{2880, 2040, 1365, 615, ""},
             {2880, 2640, 2430, 615, "periodic"},
             {2880, 3240, 3750, 615, "units"},
             {2880, 3960, 3735, 855, "molweight"},
             {480, 6720, 1095, 495, "Zelvarin"}}) {}

static bool startDetached(const QString& program) {
    // Started by its absolute path beside this program: never the search path or the
    // current directory, so no other file of the same name can be started instead.
    QFileInfo fi(program);
    if (!fi.isFile() || !fi.isExecutable()) return false;
    return QProcess::startDetached(program, {});
}

void tools::menuselect_Click(int Index) {
    returnForm = QStringLiteral("tools");
    switch (Index) {
    case 0: {
        const QString program = besideExecutable(QStringLiteral("quindo"));
        bool ok = startProgram ? startProgram(program) : startDetached(program);
        if (!ok)
            msgBox(QStringLiteral("The plotter Quindo could not be started (looked for %1).").arg(program),
                   MsgButtons::Ok, MsgIcon::Exclamation);
        setEnabled(true);
        break;
    }
    case 1:
    case 3: {
        const QString tool = menuselect(Index).opens;
        if (!Forms::has(tool)) break;
        noteLender(tool, formName());
        if (Forms::show(tool)) setEnabled(false);
        break;
    }
    case 2:
        Forms::show(QStringLiteral("units"));
        break;
    case 4:
        backToMainMenu();
        break;
    default:
        break;
    }
}

// ---- topic menus ----

matter::matter()
    : MenuT(QStringLiteral("matter"), QStringLiteral("ZVpicts\\menus\\matter.png"), 9510, 7215,
            {{960, 1680, 1635, 420, "gaslaw"},
             {960, 2160, 2055, 375, "henrys"},
             {960, 2520, 5295, 435, "boltzform2"},
             {960, 3000, 5895, 375, "boltzform"},
             {960, 3360, 4455, 450, "points"},
             {960, 3840, 3795, 375, "pertab"},
             {960, 4200, 3975, 345, "Dissol"},
             {960, 4560, 3495, 375, "collig"},
             {960, 4920, 3375, 495, "gases"},
             {960, 5400, 2655, 495, "Density"},
             {480, 6720, 1215, 435, "Zelvarin"},
             // The wave-properties window has no other way in.
             {960, 5880, 3300, 420, "debroglies"}}) {
    Label1 = kit::label(client(), QStringLiteral("Label1"), QStringLiteral(" Different Gas Laws"), 960, 5040, 3555, 360,
                        kit::face(QStringLiteral("Times New Roman"), 17.25, true));
    kit::setBackColor(Label1, Qt::white);
    kit::setForeColor(Label1, QColor(0, 0, 128));
    Label1->setCursor(Qt::PointingHandCursor);
    connect(Label1, &Label::clicked, this, [this] { if (isEnabled()) Label1_Click(); });
}

void matter::menuselect_Click(int Index) {
    if (Index == 10) backToMainMenu();
    else openTopic(Index);
}

atomic::atomic()
    : MenuT(QStringLiteral("atomic"), QStringLiteral("ZVpicts\\menus\\atomic.png"), 9510, 7215,
            {{600, 2280, 2970, 495, "msform"},
             {600, 2760, 5250, 495, "haaform"},
             {600, 3240, 4155, 390, "spectrumform"},
             {600, 3600, 3945, 375, "photoeff"},
             {600, 3960, 2370, 510, "orbview"},
             {600, 4440, 3120, 375, "qnumbers"},
             {600, 4800, 2625, 390, "orbenergy"},
             {600, 5160, 3810, 465, "aufbau"},
             {420, 6690, 1215, 390, "Zelvarin"}}) {}

molecularOld::molecularOld()
    : MenuT(QStringLiteral("molecularOld"), QStringLiteral("ZVpicts\\menus\\molecularold.png"), 9480, 7155,
            {{1080, 2520, 2475, 405, "coulomb"},
             {1080, 3120, 3000, 495, "polar3"},
             {1080, 3720, 3495, 450, "plotme"},
             {1080, 4320, 4035, 480, "ml6mos"},
             {1080, 4920, 3420, 465, "spectra"},
             {1080, 5640, 2910, 390, "Metal"},
             {360, 6600, 1335, 495, "Zelvarin"},
             // The crystal-field window has no other way in.
             {1080, 6150, 3600, 405, "orbital"}}) {}

void molecularOld::menuselect_Click(int Index) {
    if (Index == 6) backToMainMenu();
    else openTopic(Index);
}

equilib::equilib()
    : MenuT(QStringLiteral("equilib"), QStringLiteral("ZVpicts\\menus\\equilib.png"), 9480, 7140,
            {{1200, 2400, 3975, 450, "fescn1"},
             {1200, 3000, 2655, 480, "ph"},
             {1200, 3600, 1710, 450, "buffer"},
             {1200, 4200, 2070, 495, "titration"},
             {1200, 4800, 3135, 495, "bufsol"},
             {1200, 5400, 3615, 465, "equi1"},
             {480, 6720, 1215, 375, "Zelvarin"},
             // The Le Chatelier stresses window has no other way in.
             {1200, 6000, 3375, 465, "lechat"}}) {}

void equilib::menuselect_Click(int Index) {
    if (Index == 6) backToMainMenu();
    else openTopic(Index);
}

reactmenu::reactmenu()
    : MenuT(QStringLiteral("reactmenu"), QStringLiteral("ZVpicts\\menus\\reactmenu.png"), 9510, 7170,
            {{1800, 2400, 2925, 510, "stn"},
             {1800, 2880, 3405, 345, "rates1"},
             {1800, 3240, 2940, 360, "rates"},
             {1800, 3600, 3060, 495, "radioact"},
             {1800, 4080, 3510, 330, "ecell"},
             {1800, 4440, 3210, 360, "netion"},
             {1800, 4800, 1935, 375, "electrolysis"},
             {1800, 5280, 2055, 375, "saltph"},
             {360, 6720, 1335, 495, "Zelvarin"}}) {}

thermo::thermo()
    : MenuT(QStringLiteral("thermo"), QStringLiteral("ZVpicts\\menus\\thermo.png"), 9480, 7140,
            {{1440, 2040, 2295, 495, "sheat1"},
             {1440, 2640, 2055, 525, "calform"},
             {1440, 3240, 5190, 435, "bondenrg"},
             {1440, 3840, 5055, 450, "Gibbs"},
             {1440, 4440, 2160, 375, "hess"},
             {1440, 5040, 2415, 450, "heattrans"},
             {360, 6720, 1335, 375, "Zelvarin"}}) {
    // A small picture box in the corner that nothing uses; scaleform leaves it as it is.
    kit::pictureBox(client(), QStringLiteral("Image1"), 0, 0, 30, 30);
}

Organic::Organic()
    : MenuT(QStringLiteral("Organic"), QStringLiteral("ZVpicts\\menus\\organic.png"), 9465, 7260,
            {{1440, 2160, 3975, 495, "Organicph"},
             {1440, 2760, 2175, 495, "orgbp"},
             {1440, 3480, 3855, 375, "heat"},
             {1440, 4080, 3855, 375, "conanal"},
             {1440, 4560, 3255, 495, "markov"},
             {1440, 5160, 2415, 375, "huckel"},
             {480, 6600, 1095, 495, "Zelvarin"}}) {}

tasks::tasks()
    : MenuT(QStringLiteral("tasks"), QStringLiteral("ZVpicts\\menus\\tasks.png"), 9480, 7140,
            {{2520, 1680, 3375, 525, "eqbal1"},
             {2520, 2280, 3375, 615, "ionizer"},
             {2520, 2880, 3015, 495, "Analysis"},
             {2520, 3480, 3135, 510, "oxprog"},
             {2520, 4080, 3165, 510, "Solutions"},
             {2520, 4680, 3525, 525, "molarity"},
             {2520, 5400, 3495, 495, "diman"},
             {2520, 6000, 3375, 495, "sigfigs"},
             {240, 6600, 1455, 495, "Zelvarin"}}) {}

void registerShellWindows() {
    Zelvarin::registerForm(QStringLiteral("Zelvarin"));
    aboutzv::registerForm(QStringLiteral("aboutzv"));
    Instructions::registerForm(QStringLiteral("Instructions"));
    tools::registerForm(QStringLiteral("tools"));
    matter::registerForm(QStringLiteral("matter"));
    atomic::registerForm(QStringLiteral("atomic"));
    molecularOld::registerForm(QStringLiteral("molecularOld"));
    equilib::registerForm(QStringLiteral("equilib"));
    reactmenu::registerForm(QStringLiteral("reactmenu"));
    thermo::registerForm(QStringLiteral("thermo"));
    Organic::registerForm(QStringLiteral("Organic"));
    tasks::registerForm(QStringLiteral("tasks"));
}

} // namespace zv::shell

#include "moc_menus.cpp"
