#include "shell/shared.h"
#include "shell/instructions.h"
#include "shell/menuareas.h"
#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace zv::shell {

QString instructionFile;
QString instructionTitle;
QString returnForm = QString::fromLatin1(kMainMenu);
QString dataFolder;
double maxExtent = 0;

namespace {

// One note: `opener` opened `window`, and how; or, for a tool whose lenders left without it
// (HandedOver), `opener` is the window the tool goes back to in their place, and none once
// that window has gone (the note stays while the tool does: it goes back to none, not to
// returnForm). Held as plain objects: a window that is being destroyed is no longer a Form
// (its QWidget part still runs its destructor and signals), and is read as none by asForm.
enum class How { Waits, Beside, Lent, HandedOver };
struct OpenedBy {
    QPointer<QObject> opener;
    QPointer<QObject> window;
    How how = How::Waits;
    bool waits() const { return how == How::Waits || how == How::Lent; }
    // Whether `opener` opened `window`: a hand-over is no opening, and no waiting.
    bool opened() const { return how != How::HandedOver; }
    // A note of a window gone, or of an opener gone but for a hand-over, falls away.
    bool fallenAway() const { return !window || (!opener && how != How::HandedOver); }
};
Form* asForm(const QPointer<QObject>& o) { return qobject_cast<Form*>(o.data()); }

// Every note, the latest last.
std::vector<OpenedBy>& notes() {
    static std::vector<OpenedBy> v;
    return v;
}

// A window that can take a lent tool back: loaded, and not closing.
bool stillOpen(const Form* f) { return f && !f->isUnloading() && Forms::existing(f->formName()) == f; }
bool stillOpen(const QString& window) { return stillOpen(Forms::existing(window)); }

// A window waited for while it stands shown: one that closes, or hides in place of closing
// (the isotope table's Return), is left.
bool openAndStaying(const Form* f) { return stillOpen(f) && f->isVisible(); }

// Whether `f` stands, or a window it opened or lent (by any call) stands, or one that opened.
// Bounded, as a note could in principle lead back round.
bool standsWithWhatItOpened(const Form* f, int depth = 0) {
    if (!f || depth > 8) return false;
    if (openAndStaying(f)) return true;
    for (const OpenedBy& o : notes())
        if (o.opened() && asForm(o.opener) == f && standsWithWhatItOpened(asForm(o.window), depth + 1)) return true;
    return false;
}

bool waitsForOpenWindow(const Form* self) {
    for (const OpenedBy& o : notes())
        if (o.waits() && asForm(o.opener) == self && standsWithWhatItOpened(asForm(o.window))) return true;
    return false;
}

void enableUnlessWaiting(Form* f) {
    // A window on its way out is never made usable again.
    if (f && !f->isUnloading() && !waitsForOpenWindow(f)) f->setEnabled(true);
}

// The leaving of `window`: whoever waited for it, or for a window that opened it, is
// usable again unless it still waits for another.
void freeWhatWaitedFor(const Form* window) {
    std::vector<QPointer<Form>> up;
    std::vector<const Form*> from{window};
    for (int depth = 0; depth < 8 && !from.empty(); ++depth) {
        std::vector<const Form*> next;
        for (const OpenedBy& o : notes())
            if (Form* by = asForm(o.opener);
                by && o.opened() && std::find(from.begin(), from.end(), asForm(o.window)) != from.end()) {
                up.emplace_back(by);
                next.push_back(by);
            }
        from = std::move(next);
    }
    for (const QPointer<Form>& w : up) enableUnlessWaiting(w.data());
}

// Tells the notes of every noted window's leaving, whichever way it leaves: its close
// hides it, and so does a hiding in place of a close. A hide the window system makes (the
// window minimised) is no leaving.
class LeavingWatch : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide && !e->spontaneous())
            if (const Form* f = qobject_cast<const Form*>(o)) freeWhatWaitedFor(f);
        return false;
    }
};
LeavingWatch& leavingWatch() {
    static LeavingWatch w;
    return w;
}

void note(Form* opener, Form* window, How how) {
    std::erase_if(notes(), [&](const OpenedBy& o) {
        return o.fallenAway() || (o.opener == opener && o.window == window);
    });
    notes().push_back({opener, window, how});
    window->installEventFilter(&leavingWatch());  // installed once, however often noted
    // A wait noted is a waiter disabled, whoever notes it: a switch notes the wait on the
    // window taking another's place after the windows that closed with the one left (the
    // polarity windows close each other) may have freed the waiter.
    if (notes().back().waits()) opener->setEnabled(false);
}

// Drops the note of where `tool` goes back to since its lenders left without it.
void forgetHandOver(const Form* tool) {
    std::erase_if(notes(), [tool](const OpenedBy& o) { return o.how == How::HandedOver && asForm(o.window) == tool; });
}

// Disables `waiter`, opens the window and notes that the waiter waits for it.
Form* openWaiting(Form* waiter, const std::function<Form*()>& open, How how) {
    waiter->setEnabled(false);
    Form* opened = open();
    if (!opened) {
        // The window could not be created (a damaged data file): nothing to wait for.
        enableUnlessWaiting(waiter);
        return nullptr;
    }
    note(waiter, opened, how);
    return opened;
}

// Whether a window other than `lender` that still stands lent `tool`.
bool lentByAnother(const Form* tool, const Form* lender) {
    return std::any_of(notes().begin(), notes().end(), [&](const OpenedBy& o) {
        return o.how == How::Lent && asForm(o.window) == tool && asForm(o.opener) != lender && stillOpen(asForm(o.opener));
    });
}

} // namespace

Form* openAndWait(Form* waiter, const std::function<Form*()>& open) { return openWaiting(waiter, open, How::Waits); }

Form* openAndWait(Form* waiter, const QString& window) {
    return openAndWait(waiter, [&window] { return Forms::show(window); });
}

Form* openBeside(Form* opener, const std::function<Form*()>& open) {
    Form* opened = open();
    if (opened && opened != opener) note(opener, opened, How::Beside);
    return opened;
}

Form* openBeside(Form* opener, const QString& window) {
    return openBeside(opener, [&window] { return Forms::show(window); });
}

void lendTool(Form* asker, const QString& tool) {
    const QString before = returnForm;
    returnForm = asker->formName();
    if (Form* lent = openWaiting(asker, [&tool] { return Forms::show(tool); }, How::Lent))
        forgetHandOver(lent);  // lent again: it goes back to its lender, not where a lender that left went
    else
        returnForm = before;  // nothing was lent
}

Form* switchWindows(Form* leaving, const std::function<bool()>& close, const std::function<Form*()>& open) {
    std::vector<OpenedBy> held;
    std::erase_if(notes(), [&](const OpenedBy& o) {
        if (asForm(o.window) != leaving || o.how == How::Lent) return false;
        held.push_back(o);
        return true;
    });
    if (!close()) {
        notes().insert(notes().end(), held.begin(), held.end());
        return nullptr;
    }
    Form* next = open();
    for (const OpenedBy& o : held) {
        Form* by = asForm(o.opener);
        if (!by || by->isUnloading()) continue;
        if (next && next != by)
            note(by, next, o.how);
        else
            enableUnlessWaiting(by);
    }
    return next;
}

void closeWhatItOpened(const Form* opener) {
    // Collected first: each close below changes the notes.
    std::vector<QPointer<Form>> along;
    std::erase_if(notes(), [&](const OpenedBy& o) {
        Form* w = asForm(o.window);
        if (!o.opened() || asForm(o.opener) != opener || !w) return false;
        // Another open window lent this tool too and takes it back.
        if (o.how == How::Lent && lentByAnother(w, opener)) return true;
        // Noted still, so that a tool's close knows its lender is going.
        if (!w->isUnloading()) along.emplace_back(w);
        return false;
    });
    for (const QPointer<Form>& w : along)
        if (w) w->unload();
}

Form* openerOf(const Form* window) {
    for (auto it = notes().rbegin(); it != notes().rend(); ++it)
        if (it->opened() && asForm(it->window) == window && stillOpen(asForm(it->opener))) return asForm(it->opener);
    return nullptr;
}

bool isNoted(const Form* window) {
    return window && std::any_of(notes().begin(), notes().end(), [window](const OpenedBy& o) {
               return o.opened() && asForm(o.window) == window && asForm(o.opener);
           });
}

bool waitsForOpenWindow(const QString& window) {
    const Form* self = Forms::existing(window);
    return self && waitsForOpenWindow(self);
}

void enableUnlessWaiting(const QString& window) { enableUnlessWaiting(Forms::existing(window)); }

Form* showAndEnableUnlessWaiting(const QString& window) {
    Form* f = Forms::show(window);
    enableUnlessWaiting(window);
    return f;
}

void handOverLent(const Form* lender, const QString& wentTo) {
    std::vector<QPointer<Form>> tools;
    std::erase_if(notes(), [&](const OpenedBy& o) {
        if (o.how != How::Lent || asForm(o.opener) != lender) return false;
        tools.emplace_back(asForm(o.window));
        return true;
    });
    // The window it went to, while that stands; noted as none when it is not open.
    Form* to = stillOpen(wentTo) ? Forms::existing(wentTo) : nullptr;
    for (const QPointer<Form>& t : tools) {
        if (!t || lentByAnother(t, lender)) continue;  // that window takes it back
        forgetHandOver(t);
        notes().push_back({to, t.data(), How::HandedOver});
    }
}

void showInstructions(const QString& file, const QString& title) {
    instructionFile = file;
    instructionTitle = title;
    if (Instructions* v = Instructions::show()) v->Label1->setCaption(title);
}

void closeToReturnForm(Form* tool) {
    // The windows that lent this tool, the earliest first, or the window it was handed over
    // to when its lenders left without it.
    std::vector<QPointer<Form>> lentBy;
    bool handedOver = false;
    QPointer<Form> wentTo;
    std::erase_if(notes(), [&](const OpenedBy& o) {
        if (asForm(o.window) != tool) return false;
        if (o.how == How::HandedOver) {
            handedOver = true;
            wentTo = asForm(o.opener);
            return true;
        }
        if (o.how != How::Lent) return false;
        if (Form* by = asForm(o.opener)) lentBy.emplace_back(by);
        return true;
    });
    // The windows that lent this tool and are still open, the latest shown last, on top.
    std::vector<QString> back;
    for (const QPointer<Form>& by : lentBy)
        if (stillOpen(by.data())) back.push_back(by->formName());
    // What this tool lent in turn goes first, so that the window it goes back to ends on top.
    closeWhatItOpened(tool);
    // A tool whose lender left without it goes back to where that lender went, while that
    // window is still open: never to a main menu loaded again over the windows opened from
    // it since. Only a tool that nothing lent goes back to returnForm, which loads the main
    // menu again when that is what it names. A tool that goes with its closing lender goes
    // back to none (a tool is noted with its lenders or handed over, never both): the
    // lender's own close brings back what lies under it.
    if (handedOver) {
        if (stillOpen(wentTo.data())) back.push_back(wentTo->formName());
    } else if (lentBy.empty()) {
        back.push_back(returnForm);
    }
    for (const QString& w : back) showAndEnableUnlessWaiting(w);
    tool->unload();
    Instructions::unloadIfLoaded();
    returnForm = QString::fromLatin1(kMainMenu);
}

} // namespace zv::shell
