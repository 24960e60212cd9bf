#include "shell/topicwindow.h"
#include "shell/instructions.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace zv::shell {

TopicForm::TopicForm(const QString& name, WayBack way) : Form(name), m_way(std::move(way)) {}

QString TopicForm::wayOnMenu() const {
    return !m_way.wayOn.isEmpty() && Forms::has(m_way.wayOn) ? m_way.wayOn : QString();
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

namespace {
// Shows a menu (loading it when it is closed, raising it) and enables it.
void showMenu(const QString& menu) {
    if (Form* m = Forms::show(menu)) m->setEnabled(true);
}
} // namespace

void TopicForm::backToMenu(bool byExit) {
    const QString wayOn = wayOnMenu();
    const bool wayOnOver = !m_way.wayOn.isEmpty() && m_way.wayOnShown == WayOn::ByEveryClose;
    if (byExit && m_way.wayOnShown == WayOn::ByExit && !wayOn.isEmpty()) showMenu(wayOn);
    // A way on shown by every close stands in for the menu; without it the menu is shown.
    if (m_way.showsMenu || (byExit && m_way.showsMenuOnExit) || (wayOnOver && wayOn.isEmpty()))
        showMenu(m_way.menu);
    else
        Forms::enable(m_way.menu, true);
    if (wayOnOver && !wayOn.isEmpty()) Forms::show(wayOn);
}

void TopicForm::Form_Unload(bool&) {
    if (m_switching) return;
    const bool byExit = m_exiting;
    if (m_way.lentTool) {
        closeToReturnForm(this);
        if (byExit && m_way.exitEnablesMenu) Forms::enable(m_way.menu, true);
        return;
    }
    if (m_way.resetsReturn) returnForm = QString::fromLatin1(kMainMenu);
    backToMenu(byExit);
    const KeepInstructions keeps = m_way.keepsInstructions;
    if (keeps == KeepInstructions::Never || (keeps == KeepInstructions::OnClose && byExit)) {
        if (!m_way.closesTool.isEmpty()) Forms::unload(m_way.closesTool);
        Instructions::unloadIfLoaded();
    }
}

void TopicForm::exitToMenu() {
    m_exiting = true;
    unload();
    m_exiting = false;
}

void TopicForm::switchTo(const QString& other) {
    m_switching = true;
    const bool closed = unload();
    m_switching = false;
    if (closed && !Forms::show(other)) backToMenu(false);
}

} // namespace zv::shell
