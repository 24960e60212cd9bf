#include "shell/menus.h"
#include "core/datapaths.h"
#include "platform/images.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "shell/shared.h"
#include "shell/instructions.h"
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>

namespace zv::shell {

// ---- main menu ----

Zelvarin::Zelvarin()
    : MenuT(QStringLiteral("ZVpicts\\menus\\zelvarin.png"), 9480, 7150, kZelvarinMenu) {
    setWindowTitle(QStringLiteral("Zelvarin6"));
    // Our substitute font is wider than the designed one: the label keeps its right edge
    // and grows to the left over the plain top of the picture.
    const TwipsRect& about = kZelvarinAboutLabel;
    About = kit::label(client(), QStringLiteral("About"), QStringLiteral("About Zelvarin"),
                       about.left + about.width - 1800, about.top, 1800, 240, kit::face(),
                       Qt::AlignRight | Qt::AlignVCenter);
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
    // A menu still open, disabled under a window of its own, stays so until that is left.
    enableUnlessWaiting(target);
    unload();
}

void Zelvarin::About_Click() { openAndWait(this, QStringLiteral("aboutzv")); }

aboutzv::aboutzv() {
    setWindowTitle(QStringLiteral("About Zelvarin"));
    setClientSizeTwips(7770, 5505);
    kit::setWindowBackground(client(), Qt::white);
    picture = kit::image(client(), QStringLiteral("picture"), 0, 0);
}

void aboutzv::Form_Load() {
    kit::loadInto(picture, QStringLiteral("ZVpicts\\menus\\about.png"));
    centerOnScreen();
}

// ---- tools menu ----

tools::tools()
    : MenuT(QStringLiteral("ZVpicts\\menus\\tools.png"), 9510, 7290, kToolsMenu) {}

static bool startDetached(const QString& program) {
    // Started by its absolute path beside this program: never the search path or the
    // current directory, so no other file of the same name can be started instead.
    QFileInfo fi(program);
    if (!fi.isFile() || !fi.isExecutable()) return false;
    return QProcess::startDetached(program, {});
}

void tools::menuselect_Click(int Index) {
    returnForm = QStringLiteral("tools");
    if (Index == wayBackIndex()) {
        backToMainMenu();
        return;
    }
    switch (Index) {
    case 0: {
        const QString program = besideExecutable(QStringLiteral("quindo"));
        bool ok = startProgram ? startProgram(program) : startDetached(program);
        // The menu never disabled itself for the plotter, which it does not wait for.
        if (!ok)
            showMessage(QStringLiteral("The plotter Quindo could not be started (looked for %1).").arg(program),
                   MessageButtons::Ok, MessageIcon::Warning);
        break;
    }
    case 1:
    case 3:
        if (Forms::has(menuselect(Index).opens)) lendTool(this, menuselect(Index).opens);
        break;
    case 2:
        // Beside this menu, which stays usable and does not wait for it: going back to the
        // main menu leaves it open, and it goes back to this menu only while it stands.
        openBeside(this, QStringLiteral("units"));
        break;
    default:
        break;
    }
}

// ---- topic menus ----

namespace {
// The menu pictures letter their rows in the window's sans-serif face, plain, 19 pixels high,
// in this dark slate (tools/menuart draws them).
constexpr int kMenuRowPixels = 19;
const QColor kMenuRowInk(0x1f, 0x29, 0x37);
} // namespace

matter::matter()
    : MenuT(QStringLiteral("ZVpicts\\menus\\matter.png"), 9510, 7215, kMatterMenu) {
    // The label reads as one of the rows round it: their face, size and ink, on the picture's
    // own ground, which leaves the row bare but for its bullet. Its line stands at the label's
    // foot, where the rows' even step puts its base line.
    const TwipsRect& gases = kMatterGasesLabel;
    QFont rowFace = kit::face();
    rowFace.setPixelSize(kMenuRowPixels);
    Label1 = kit::label(client(), QStringLiteral("Label1"), QStringLiteral(" Different Gas Laws"), gases.left,
                        gases.top, gases.width, gases.height, rowFace, Qt::AlignLeft | Qt::AlignBottom);
    kit::setTextColor(Label1, kMenuRowInk);
    Label1->setCursor(Qt::PointingHandCursor);
    connect(Label1, &Label::clicked, this, [this] { if (isEnabled()) Label1_Click(); });
}

atomic::atomic()
    : MenuT(QStringLiteral("ZVpicts\\menus\\atomic.png"), 9510, 7215, kAtomicMenu) {}

molecularOld::molecularOld()
    : MenuT(QStringLiteral("ZVpicts\\menus\\molecularold.png"), 9480, 7155, kMolecularOldMenu) {}

equilib::equilib()
    : MenuT(QStringLiteral("ZVpicts\\menus\\equilib.png"), 9480, 7140, kEquilibMenu) {}

reactmenu::reactmenu()
    : MenuT(QStringLiteral("ZVpicts\\menus\\reactmenu.png"), 9510, 7170, kReactMenu) {}

thermo::thermo()
    : MenuT(QStringLiteral("ZVpicts\\menus\\thermo.png"), 9480, 7140, kThermoMenu) {
    // A small picture box in the corner that nothing uses; scaleform leaves it as it is.
    kit::pictureBox(client(), QStringLiteral("Image1"), 0, 0, 30, 30);
}

Organic::Organic()
    : MenuT(QStringLiteral("ZVpicts\\menus\\organic.png"), 9465, 7260, kOrganicMenu) {}

tasks::tasks()
    : MenuT(QStringLiteral("ZVpicts\\menus\\tasks.png"), 9480, 7140, kTasksMenu) {}

void registerShellWindows() {
    Zelvarin::registerForm();
    aboutzv::registerForm();
    Instructions::registerForm();
    tools::registerForm();
    matter::registerForm();
    atomic::registerForm();
    molecularOld::registerForm();
    equilib::registerForm();
    reactmenu::registerForm();
    thermo::registerForm();
    Organic::registerForm();
    tasks::registerForm();
}

} // namespace zv::shell

#include "moc_menus.cpp"
