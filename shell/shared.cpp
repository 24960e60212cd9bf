#include "shell/shared.h"
#include "shell/instructions.h"
#include "shell/menuareas.h"
#include <QPointer>
#include <algorithm>
#include <map>
#include <vector>

namespace zv::shell {

QString instructionFile;
QString instructionTitle;
QString returnForm = QString::fromLatin1(kMainMenu);
QString dataFolder;
double maxExtent = 0;

namespace {
// The windows each open tool was lent by, the latest last. A tool goes back to these,
// not to returnForm, which holds only the latest lender of any tool: in a chain (a window
// lends the molecular weight, which lends the periodic table) the first close would
// otherwise send the second tool back to the main menu and leave the window disabled.
std::map<QString, std::vector<QString>>& lenders() {
    static std::map<QString, std::vector<QString>> m;
    return m;
}

void forgetLender(const QString& tool, const QString& lender) {
    auto it = lenders().find(tool);
    if (it == lenders().end()) return;
    std::erase(it->second, lender);
    if (it->second.empty()) lenders().erase(it);
}

// Where each tool goes back to whose lenders left without it (handOverLent).
std::map<QString, QString>& handedOver() {
    static std::map<QString, QString> m;
    return m;
}

// A window that can take a lent tool back: loaded, and not closing.
bool stillOpen(const QString& window) {
    const Form* f = Forms::existing(window);
    return f && !f->isUnloading();
}

// Who opened which window, and whether it waits for it, both by the instance: a note of a
// window that has closed, or of an opener that has, falls away by itself.
// Held as plain objects: a window that is being destroyed is no longer a Form (its
// QWidget part still runs its destructor and signals), and is read as none by asForm.
struct Opening {
    QPointer<QObject> opener;
    QPointer<QObject> window;
    bool waits = false;
};
const Form* asForm(const QPointer<QObject>& o) { return qobject_cast<const Form*>(o.data()); }
std::vector<Opening>& openings() {
    static std::vector<Opening> v;
    return v;
}
void note(Form* opener, Form* window, bool waits) {
    std::erase_if(openings(), [&](const Opening& o) {
        return !o.opener || !o.window || (o.opener == opener && o.window == window);
    });
    openings().push_back({opener, window, waits});
}
// A window waited for while it stands shown: one that closes, or hides in place of closing
// (the isotope table's Return), is left.
bool openAndStaying(const Form* f) {
    return f && !f->isUnloading() && f->isVisible() && Forms::existing(f->formName()) == f;
}
// Whether `f` stands, or a window it opened (by either call) stands, or one that opened.
// Bounded, as a note could in principle lead back round.
bool standsWithWhatItOpened(const Form* f, int depth = 0) {
    if (!f || depth > 8) return false;
    if (openAndStaying(f)) return true;
    for (const Opening& o : openings())
        if (asForm(o.opener) == f && standsWithWhatItOpened(asForm(o.window), depth + 1)) return true;
    return false;
}
} // namespace

Form* openAndWait(Form* waiter, const std::function<Form*()>& open) {
    waiter->setEnabled(false);
    Form* opened = open();
    if (!opened) {
        // The window could not be created (a damaged data file): nothing to wait for.
        enableUnlessWaiting(waiter->formName());
        return nullptr;
    }
    note(waiter, opened, true);
    return opened;
}

Form* openAndWait(Form* waiter, const QString& window) {
    return openAndWait(waiter, [&window] { return Forms::show(window); });
}

Form* openBeside(Form* opener, const std::function<Form*()>& open) {
    Form* opened = open();
    if (opened && opened != opener) note(opener, opened, false);
    return opened;
}

Form* openBeside(Form* opener, const QString& window) {
    return openBeside(opener, [&window] { return Forms::show(window); });
}

std::vector<QPointer<Form>> waitersFor(const Form* window) {
    std::vector<QPointer<Form>> waiters;
    for (const Opening& o : openings())
        if (o.waits && asForm(o.window) == window)
            if (auto* w = qobject_cast<Form*>(o.opener.data())) waiters.emplace_back(w);
    return waiters;
}

void handOverWaits(const std::vector<QPointer<Form>>& waiters, Form* successor) {
    if (!successor) return;
    for (const QPointer<Form>& w : waiters)
        if (w && !w->isUnloading() && w != successor) note(w, successor, true);
}

void closeWhatItOpened(const Form* opener) {
    // Collected first: each close below changes the notes.
    std::vector<QPointer<Form>> along;
    for (const Opening& o : openings())
        if (asForm(o.opener) == opener)
            if (auto* w = qobject_cast<Form*>(o.window.data()); w && !w->isUnloading()) along.emplace_back(w);
    for (const QPointer<Form>& w : along)
        if (w) w->unload();
}

bool waitsForOpenWindow(const QString& window) {
    const Form* self = Forms::existing(window);
    if (!self) return false;
    for (const Opening& o : openings())
        if (o.waits && asForm(o.opener) == self && standsWithWhatItOpened(asForm(o.window))) return true;
    for (const auto& [tool, by] : lenders())
        if (std::find(by.begin(), by.end(), window) != by.end() && stillOpen(tool)) return true;
    return false;
}

void enableUnlessWaiting(const QString& window) {
    // A window on its way out is never made usable again.
    if (Form* f = Forms::existing(window); f && !f->isUnloading() && !waitsForOpenWindow(window)) f->setEnabled(true);
}

Form* showAndEnableUnlessWaiting(const QString& window) {
    Form* f = Forms::show(window);
    enableUnlessWaiting(window);
    return f;
}

void handOverLent(const QString& lender, const QString& wentTo) {
    for (auto it = lenders().begin(); it != lenders().end();) {
        auto& by = it->second;
        if (std::find(by.begin(), by.end(), lender) == by.end()) {
            ++it;
            continue;
        }
        std::erase(by, lender);
        if (by.empty()) {
            handedOver()[it->first] = wentTo;
            it = lenders().erase(it);
        } else {
            ++it;   // another window lent it too and takes it back
        }
    }
}

void showInstructions(const QString& file, const QString& title) {
    instructionFile = file;
    instructionTitle = title;
    if (Instructions* v = Instructions::show()) v->Label1->setCaption(title);
}

void noteLender(const QString& tool, const QString& lender) {
    forgetLender(tool, lender);
    lenders()[tool].push_back(lender);
    handedOver().erase(tool);
}

void lendTool(Form* asker, const QString& tool) {
    returnForm = asker->formName();
    asker->setEnabled(false);
    noteLender(tool, asker->formName());
    if (!Forms::show(tool)) {
        // The tool could not be created (a damaged data file): nothing was lent.
        asker->setEnabled(true);
        forgetLender(tool, asker->formName());
        returnForm = QString::fromLatin1(kMainMenu);
    }
}

void closeToolsLentBy(const QString& lender) {
    // Collected first: each close below changes the notes.
    std::vector<QString> along;
    for (auto& [tool, by] : lenders()) {
        if (std::find(by.begin(), by.end(), lender) == by.end()) continue;
        if (std::any_of(by.begin(), by.end(), [&lender](const QString& w) { return w != lender && stillOpen(w); }))
            std::erase(by, lender);   // another open window lent it too and takes it back
        else
            along.push_back(tool);    // noted still, so that its close knows its lender is going
    }
    for (const QString& tool : along) {
        Forms::unload(tool);
        forgetLender(tool, lender);   // a note of a tool that was not open
    }
}

void closeToReturnForm(Form* tool) {
    const QString name = tool->formName();
    std::vector<QString> noted;
    if (auto it = lenders().find(name); it != lenders().end()) {
        noted = std::move(it->second);
        lenders().erase(it);
    }
    QString wentTo;
    const auto handed = handedOver().find(name);
    const bool lentOnce = handed != handedOver().end();
    if (lentOnce) {
        wentTo = handed->second;
        handedOver().erase(handed);
    }
    // The windows that lent this tool and are still open, the latest shown last, on top.
    std::vector<QString> back;
    std::copy_if(noted.begin(), noted.end(), std::back_inserter(back), stillOpen);
    // What this tool lent in turn goes first, so that the window it goes back to ends on top.
    closeToolsLentBy(name);
    // A tool whose lender left without it goes back to where that lender went, while that
    // window is still open: never to a main menu loaded again over the windows opened from
    // it since. Only a tool that nothing lent goes back to returnForm, which loads the main
    // menu again when that is what it names. A tool that goes with its closing lender goes
    // back to none (a tool is noted with its lenders or handed over, never both): the
    // lender's own close brings back what lies under it.
    if (lentOnce) {
        if (stillOpen(wentTo)) back.push_back(wentTo);
    } else if (noted.empty()) {
        back.push_back(returnForm);
    }
    for (const QString& w : back) showAndEnableUnlessWaiting(w);
    tool->unload();
    Instructions::unloadIfLoaded();
    returnForm = QString::fromLatin1(kMainMenu);
}

} // namespace zv::shell
