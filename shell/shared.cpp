#include "shell/shared.h"
#include "shell/instructions.h"
#include "shell/menuareas.h"
#include <QEvent>
#include <QPointer>
#include <algorithm>
#include <variant>
#include <vector>

namespace zv::shell {

QString instructionFile;
QString instructionTitle;
QString returnForm = QString::fromLatin1(kMainMenu);
QString dataFolder;
double maxExtent = 0;

namespace {

// The notes: the one record of who opened which window, and of where a tool whose lenders
// left goes back. Two kinds of note, each read through a view of its own, so that no loop
// reads one kind as the other:
// - an opening (Opening): `opener` opened `window`, to wait for it, beside it, or lending it;
// - a hand-over (HandOver): `tool`, whose lenders left without it, goes back to `to` in their
//   place, and to none once that window has gone (the note stays while the tool does: it
//   goes back to none, not to returnForm). A hand-over is no opening, and no waiting.
// Windows are held as plain objects: a window that is being destroyed is no longer a Form (its
// QWidget part still runs its destructor and signals), and is read as none by asForm.
enum class How { Waits, Beside, Lent };
struct Opening {
    QPointer<QObject> opener;
    QPointer<QObject> window;
    How how = How::Waits;
    bool waits() const { return how == How::Waits || how == How::Lent; }
    // An opening of a window gone, or by an opener gone, falls away.
    bool fallenAway() const { return !window || !opener; }
};
struct HandOver {
    QPointer<QObject> tool;
    QPointer<QObject> to;
    // A hand-over falls away with its tool alone.
    bool fallenAway() const { return !tool; }
};
Form* asForm(const QPointer<QObject>& o) { return qobject_cast<Form*>(o.data()); }

class Notes {
    using Note = std::variant<Opening, HandOver>;
    // The notes of one kind, as that kind, the earliest first. A copy: a loop over it may
    // change the notes (a close drops some) without pulling the list from under itself.
    template <class Kind>
    std::vector<Kind> kind() const {
        std::vector<Kind> out;
        for (const Note& n : m_all)
            if (const Kind* k = std::get_if<Kind>(&n)) out.push_back(*k);
        return out;
    }

public:
    // Every opening, the earliest first.
    std::vector<Opening> openings() const { return kind<Opening>(); }
    // Every hand-over of a tool, the earliest first.
    std::vector<HandOver> handOvers() const { return kind<HandOver>(); }

    // Notes an opening, in place of an earlier one of the same two windows. The notes that
    // have fallen away are dropped first.
    void add(const Opening& o) {
        dropFallenAway();
        dropOpenings([&](const Opening& old) { return old.opener == o.opener && old.window == o.window; });
        m_all.emplace_back(o);
    }
    // Notes that `tool` goes back to `to`, in place of where it went back before.
    void handOver(Form* tool, Form* to) {
        dropFallenAway();
        forgetHandOver(tool);
        m_all.emplace_back(HandOver{tool, to});
    }
    // Drops the openings `drop` names.
    template <class Drop>
    void dropOpenings(Drop drop) {
        std::erase_if(m_all, [&](const Note& n) {
            const Opening* o = std::get_if<Opening>(&n);
            return o && drop(*o);
        });
    }
    // Drops the note of where `tool` goes back to since its lenders left without it.
    void forgetHandOver(const Form* tool) {
        std::erase_if(m_all, [tool](const Note& n) {
            const HandOver* h = std::get_if<HandOver>(&n);
            return h && asForm(h->tool) == tool;
        });
    }

private:
    void dropFallenAway() {
        std::erase_if(m_all, [](const Note& n) { return std::visit([](const auto& k) { return k.fallenAway(); }, n); });
    }
    std::vector<Note> m_all;  // the latest last
};

Notes& notes() {
    static Notes n;
    return n;
}

// A window that can take a lent tool back: loaded, and not closing.
bool stillOpen(const Form* f) { return f && !f->isUnloading() && Forms::existing(f->formName()) == f; }

// A window waited for while it stands shown: one that closes, or hides in place of closing
// (the isotope table's Return), is left.
bool openAndStaying(const Form* f) { return stillOpen(f) && f->isVisible(); }

// Whether `f` stands, or a window it opened or lent (by any call) stands, or one that opened.
// Bounded, as a note could in principle lead back round.
bool standsWithWhatItOpened(const Form* f, int depth = 0) {
    if (!f || depth > 8) return false;
    if (openAndStaying(f)) return true;
    for (const Opening& o : notes().openings())
        if (asForm(o.opener) == f && standsWithWhatItOpened(asForm(o.window), depth + 1)) return true;
    return false;
}

bool waitsForOpenWindow(const Form* self) {
    for (const Opening& o : notes().openings())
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
        for (const Opening& o : notes().openings())
            if (Form* by = asForm(o.opener); by && std::find(from.begin(), from.end(), asForm(o.window)) != from.end()) {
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
    const Opening o{opener, window, how};
    notes().add(o);
    window->installEventFilter(&leavingWatch());  // installed once, however often noted
    // A wait noted is a waiter disabled, whoever notes it: a switch notes the wait on the
    // window taking another's place after the windows that closed with the one left (the
    // polarity windows close each other) may have freed the waiter.
    if (o.waits()) opener->setEnabled(false);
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
    const std::vector<Opening> openings = notes().openings();
    return std::any_of(openings.begin(), openings.end(), [&](const Opening& o) {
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
        notes().forgetHandOver(lent);  // lent again: it goes back to its lender, not where a lender that left went
    else
        returnForm = before;  // nothing was lent
}

Form* switchWindows(Form* leaving, const std::function<bool()>& close, const std::function<Form*()>& open) {
    std::vector<Opening> held;
    notes().dropOpenings([&](const Opening& o) {
        if (asForm(o.window) != leaving || o.how == How::Lent) return false;
        held.push_back(o);
        return true;
    });
    if (!close()) {
        for (const Opening& o : held) notes().add(o);
        return nullptr;
    }
    Form* next = open();
    for (const Opening& o : held) {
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
    std::vector<const Form*> takenBack;  // tools another open window lent too, and takes back
    for (const Opening& o : notes().openings()) {
        Form* w = asForm(o.window);
        if (asForm(o.opener) != opener || !w) continue;
        if (o.how == How::Lent && lentByAnother(w, opener))
            takenBack.push_back(w);
        else if (!w->isUnloading())
            along.emplace_back(w);  // noted still, so that a tool's close knows its lender is going
    }
    notes().dropOpenings([&](const Opening& o) {
        return o.how == How::Lent && asForm(o.opener) == opener &&
               std::find(takenBack.begin(), takenBack.end(), asForm(o.window)) != takenBack.end();
    });
    for (const QPointer<Form>& w : along)
        if (w) w->unload();
}

Form* openerOf(const Form* window) {
    const std::vector<Opening> openings = notes().openings();
    for (auto o = openings.rbegin(); o != openings.rend(); ++o)
        if (asForm(o->window) == window && stillOpen(asForm(o->opener))) return asForm(o->opener);
    return nullptr;
}

Form* raiseOpener(const Form* window) {
    Form* opener = openerOf(window);
    if (!opener || !opener->isVisible()) return nullptr;
    opener->raise();
    opener->activateWindow();
    return opener;
}

bool isNoted(const Form* window) {
    const std::vector<Opening> openings = notes().openings();
    return window && std::any_of(openings.begin(), openings.end(), [window](const Opening& o) {
               return asForm(o.window) == window && asForm(o.opener);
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
    notes().dropOpenings([&](const Opening& o) {
        if (o.how != How::Lent || asForm(o.opener) != lender) return false;
        tools.emplace_back(asForm(o.window));
        return true;
    });
    // The window it went to. Whether that still stands is asked once, when the tool closes
    // (closeToReturnForm): by then it may have closed, or a main menu may stand again under
    // the same name, which is not the one the tool was handed over to.
    Form* to = Forms::existing(wentTo);
    for (const QPointer<Form>& t : tools)
        if (t && !lentByAnother(t, lender)) notes().handOver(t, to);  // else that window takes it back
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
    for (const Opening& o : notes().openings())
        if (o.how == How::Lent && asForm(o.window) == tool)
            if (Form* by = asForm(o.opener)) lentBy.emplace_back(by);
    notes().dropOpenings([tool](const Opening& o) { return o.how == How::Lent && asForm(o.window) == tool; });
    bool handedOver = false;
    QPointer<Form> wentTo;
    for (const HandOver& h : notes().handOvers())
        if (asForm(h.tool) == tool) {
            handedOver = true;
            wentTo = asForm(h.to);
        }
    notes().forgetHandOver(tool);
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
