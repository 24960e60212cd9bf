#include "shell/shared.h"
#include "shell/instructions.h"
#include "shell/menuareas.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>

namespace zv::shell {

QString instructionFile;
QString instructionTitle;
QString returnForm = QStringLiteral("Zelvarin");
QString dataFolder;
double maxExtent = 0;

namespace {
std::map<QString, QString>& lenders() {
    static std::map<QString, QString> m;
    return m;
}
} // namespace

void showInstructions(const QString& file, const QString& title) {
    instructionFile = file;
    instructionTitle = title;
    if (Instructions* v = Instructions::show()) v->Label1->setCaption(title);
}

void noteLender(const QString& tool, const QString& lender) { lenders()[tool] = lender; }

void lendTool(Form* asker, const QString& tool) {
    returnForm = asker->formName();
    asker->setEnabled(false);
    noteLender(tool, asker->formName());
    if (!Forms::show(tool)) {
        // The tool could not be created (a damaged data file): nothing was lent.
        asker->setEnabled(true);
        lenders().erase(tool);
        returnForm = QStringLiteral("Zelvarin");
    }
}

void closeToReturnForm(Form* tool) {
    const QString toolName = tool->formName();
    if (Form* back = Forms::show(returnForm)) back->setEnabled(true);
    auto it = lenders().find(toolName);
    if (it != lenders().end()) {
        Forms::enable(it->second, true);
        lenders().erase(it);
    }
    tool->unload();
    Instructions::unloadIfLoaded();
    returnForm = QStringLiteral("Zelvarin");
}

void bringBackMenu(const QString& menu, MenuOnExit how) {
    if (how == MenuOnExit::Show) {
        if (Form* m = Forms::show(menu)) m->setEnabled(true);
    } else {
        Forms::enable(menu, true);
    }
}

void exitToMenu(Form* window, const QString& menu, MenuOnExit how) {
    bringBackMenu(menu, how);
    Instructions::unloadIfLoaded();
    window->unload();
}

void exitToMenu(Form* window, MenuOnExit how) {
    exitToMenu(window, QString::fromLatin1(menuOpening(window->formName().toStdString())), how);
}

ToolsMenu addToolsMenu(Form* window, const QString& instructionText, const QString& title,
                       std::function<void()> exitHandler) {
    ToolsMenu m;
    m.menu = window->menuBar()->addMenu(QStringLiteral("Tools"));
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

    QObject::connect(m.instruct, &QAction::triggered, window,
                     [instructionText, title] { showInstructions(instructionText, title); });
    QObject::connect(m.periodictable, &QAction::triggered, window,
                     [window] { lendTool(window, QStringLiteral("periodic")); });
    QObject::connect(m.molecularweight, &QAction::triggered, window,
                     [window] { lendTool(window, QStringLiteral("molweight")); });
    QObject::connect(m.mnuExit, &QAction::triggered, window, [exitHandler] { if (exitHandler) exitHandler(); });
    // Tools that are not part of this build stay visible but unavailable.
    m.periodictable->setEnabled(Forms::has(QStringLiteral("periodic")));
    m.molecularweight->setEnabled(Forms::has(QStringLiteral("molweight")));
    return m;
}

} // namespace zv::shell
