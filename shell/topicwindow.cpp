#include "shell/topicwindow.h"
#include "shell/instructions.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zv::shell {

QString menuOf(const QString& window, const WayBackSettings& way) {
    return QString::fromLatin1(way.menuOf ? menuOpening(way.menuOf) : menuOpening(window.toStdString()));
}

TopicForm::TopicForm(const QString& name, const WayBackSettings& way)
    : Form(name), m_way(way), m_menu(menuOf(name, way)) {}

QString TopicForm::wayOnMenu() const {
    if (!m_way.wayOn.window) return QString();
    const QString menu = QString::fromLatin1(menuOpening(m_way.wayOn.window));
    return !menu.isEmpty() && Forms::has(menu) ? menu : QString();
}

ToolsMenu TopicForm::addTools(const QString& instructionText, const QString& title) {
    ToolsMenu m;
    m.menu = menuBar()->addMenu(QStringLiteral("Tools"));
    m.menu->setObjectName(QStringLiteral("tools"));
    m.instruct = m.menu->addAction(QStringLiteral("&Instructions"));
    m.instruct->setObjectName(QStringLiteral("instruct"));
    m.periodictable = m.menu->addAction(QStringLiteral("Periodic &Table"));
    m.periodictable->setObjectName(QStringLiteral("periodictable"));
    m.molecularweight = m.menu->addAction(QStringLiteral("&Molecular Weight"));
    m.molecularweight->setObjectName(QStringLiteral("molecularweight"));
    m.menu->addSeparator();
    m.mnuExit = m.menu->addAction(QStringLiteral("&Exit to Menu"));
    m.mnuExit->setObjectName(QStringLiteral("mnuExit"));

    QObject::connect(m.instruct, &QAction::triggered, this,
                     [instructionText, title] { showInstructions(instructionText, title); });
    QObject::connect(m.periodictable, &QAction::triggered, this, [this] { lendTool(this, QStringLiteral("periodic")); });
    QObject::connect(m.molecularweight, &QAction::triggered, this, [this] { lendTool(this, QStringLiteral("molweight")); });
    QObject::connect(m.mnuExit, &QAction::triggered, this, [this] { exitToMenu(); });
    // Tools that are not part of this build stay visible but unavailable.
    m.periodictable->setEnabled(Forms::has(QStringLiteral("periodic")));
    m.molecularweight->setEnabled(Forms::has(QStringLiteral("molweight")));
    m_tools = m;
    return m;
}

void TopicForm::backToMenu(bool byExit) {
    // Each menu is enabled only when it waits for no other window still open (shell/shared.h):
    // the tools menu that lent a tool while the units window stood beside it, the bonding
    // menu under a window of its own when the molecule viewer goes back to it.
    const QString wayOn = wayOnMenu();
    const bool wayOnOver = m_way.wayOn.window && m_way.wayOn.shown == WayOn::ByEveryClose;
    if (byExit && m_way.wayOn.shown == WayOn::ByExit && !wayOn.isEmpty()) showAndEnableUnlessWaiting(wayOn);
    // A way on shown by every close stands in for the menu; without it the menu is shown.
    const bool shows = m_way.showsMenu == ShowsMenu::Always || (byExit && m_way.showsMenu == ShowsMenu::OnExit);
    if (shows || (wayOnOver && wayOn.isEmpty()))
        showAndEnableUnlessWaiting(m_menu);
    else
        enableUnlessWaiting(m_menu);
    if (wayOnOver && !wayOn.isEmpty()) Forms::show(wayOn);
}

void TopicForm::Form_Unload(bool& cancel) {
    if (cancel) return;  // the window stays open, and what it opened with it
    // What this window opened or lent goes first, so that the way back below finds nothing
    // of it standing: a menu never comes back usable beside a window opened from its window.
    closeWhatItOpened(this);
    if (m_switching) return;
    const bool byExit = m_exiting;
    if (m_way.lentTool) {
        closeToReturnForm(this);
        return;
    }
    if (m_way.resetsReturn) returnForm = QString::fromLatin1(kMainMenu);
    backToMenu(byExit);
    const KeepInstructions keeps = m_way.keepsInstructions;
    if (keeps == KeepInstructions::Never || (keeps == KeepInstructions::OnClose && byExit)) {
        if (m_way.closesTool) Forms::unload(QString::fromLatin1(m_way.closesTool));
        Instructions::unloadIfLoaded();
    }
}

void TopicForm::exitToMenu() {
    m_exiting = true;
    unload();
    m_exiting = false;
}

void TopicForm::switchTo(const QString& other) {
    const auto close = [this] {
        m_switching = true;
        const bool closed = unload();
        m_switching = false;
        return closed;
    };
    // Whoever waited for this window waits for the one that takes its place.
    const Form* next = switchWindows(this, close, [&other] { return Forms::show(other); });
    if (!next && isUnloading()) backToMenu(false);  // closed, and the other could not open
}

} // namespace zv::shell
