/*
 * Maps window geometry designed in twips onto screen pixels through one program-wide factor, and
 * gives every window its lifecycle: constructing a Form sets the program's highlight colours,
 * unload() runs Form_Unload once and may be cancelled, and the window-manager close goes through
 * closeRequested(). With focus rules on, showEvent and focusNextPrevChild walk the focus chain
 * through takesTab and groupEntry, so an option group is entered at one option and left on the
 * next Tab. Windows are also found by name in a registry whose entries create or return the single
 * instance. The quit handler ends the program when the last visible Form unloads.
 */
#include "platform/form.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "core/palette.h"
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <cmath>

namespace zv {

namespace {
// Every twips conversion divides by these factors, so a change through setTwipsPerPixel affects
// only later conversions: 1440 twips at 15 give 96 pixels.
double g_tppX = 15, g_tppY = 15;

// The chosen row of a list, the open title of a menu bar and the menu item under the pointer
// share the list's blue, on which their white words read at 6.6:1 (the style's own blue,
// (48, 140, 198), gave them 3.7:1). Set for the whole program as its first window is made,
// so the menus, which are windows of their own, take it too.
void useChosenRowForHighlight() {
    // Every Form constructor calls this; once both colour groups already carry kChosenRow, the
    // application palette is left untouched.
    QPalette p = QApplication::palette();
    if (p.color(QPalette::Active, QPalette::Highlight) == kChosenRow &&
        p.color(QPalette::Inactive, QPalette::Highlight) == kChosenRow)
        return;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Highlight, kChosenRow);
        p.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    QApplication::setPalette(p);
}
std::function<void()>& quitHandler() {
    // Built on first use; by default it leaves the event loop with exit code 0.
    static std::function<void()> h = [] { QApplication::exit(0); };
    return h;
}
std::map<QString, FormEntry>& registry() {
    // A std::map, so names() lists windows in QString order, and adding a name that already exists
    // replaces its entry.
    static std::map<QString, FormEntry> r;
    return r;
}
} // namespace

double horizontalTwipsPerPixel() { return g_tppX; }
double verticalTwipsPerPixel() { return g_tppY; }
void setTwipsPerPixel(double x, double y) { g_tppX = x; g_tppY = y; }
// Divides by the horizontal factor only and rounds halves away from zero: 337.5 twips at 15 give
// 22.5, which becomes 23 pixels.
int twipsToPx(double twips) { return static_cast<int>(std::lround(twips / g_tppX)); }
double pxToTwips(int px) { return px * g_tppX; }

// 1 at 15 twips a pixel, 0.8 at 12.
double screenFactorX() { return g_tppX / 15.0; }
double screenFactorY() { return g_tppY / 15.0; }

void moveToTwips(QWidget* w, double left, double top) {
    w->move(static_cast<int>(std::lround(left / g_tppX)), static_cast<int>(std::lround(top / g_tppY)));
}

static QRect screenRect() {
    QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 by 768 pixel area is used.
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
double screenWidthTwips() { return screenRect().width() * g_tppX; }
double screenHeightTwips() { return screenRect().height() * g_tppY; }

Form::Form(const QString& formName, QWidget* parent) : QMainWindow(parent), m_name(formName) {
    useChosenRowForHighlight();
    setObjectName(formName);
    // Neither the window manager's close nor close() deletes the window; only unload() does,
    // through deleteLater.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
}

Form::~Form() = default;

void Form::setClientSizeTwips(double w, double h) {
    // After the client is fixed, the window takes the size its hint gives, so a menu bar is added
    // on top and the window cannot be resized; the twips values are kept unrounded.
    m_client->setFixedSize(static_cast<int>(std::lround(w / g_tppX)), static_cast<int>(std::lround(h / g_tppY)));
    adjustSize();
    setFixedSize(sizeHint());
    m_width = w;
    m_height = h;
}

double Form::leftTwips() const { return m_left; }
double Form::topTwips() const { return m_top; }
double Form::widthTwips() const { return m_width; }
double Form::heightTwips() const { return m_height; }
void Form::setLeftTwips(double v) { m_left = v; applyGeometry(); }
void Form::setTopTwips(double v) { m_top = v; applyGeometry(); }
void Form::setWidthTwips(double v) {
    m_width = v;
    m_client->setFixedWidth(static_cast<int>(std::lround(v / g_tppX)));
    adjustSize();
    setFixedSize(sizeHint());
}
void Form::setHeightTwips(double v) {
    m_height = v;
    m_client->setFixedHeight(static_cast<int>(std::lround(v / g_tppY)));
    adjustSize();
    setFixedSize(sizeHint());
}
void Form::applyGeometry() {
    move(static_cast<int>(std::lround(m_left / g_tppX)), static_cast<int>(std::lround(m_top / g_tppY)));
}
void Form::centerOnScreen() {
    // Uses the stored client size, not the frame: a 15360-twip-wide screen and a 6000-twip client
    // give left 4680, which is 312 pixels at 15.
    m_left = (screenWidthTwips() - m_width) / 2;
    m_top = (screenHeightTwips() - m_height) / 2;
    applyGeometry();
}

bool Form::unload() {
    // A call during Form_Unload or after unloading returns true without running Form_Unload again;
    // a cancel below clears m_unloading so that a later unload can try again.
    if (m_unloading || m_unloaded) return true;
    m_unloading = true;
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) { m_unloading = false; return false; }
    m_unloaded = true;
    // Forgotten before deletion so that the next load creates a fresh window while this one still
    // waits for deleteLater.
    clearInstance();
    hide();
    deleteLater();
    // The program ends when its last window has gone.
    bool anyVisible = false;
    // Only other visible Forms keep the program running; other top-level widgets do not.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && qobject_cast<Form*>(w)) { anyVisible = true; break; }
    if (!anyVisible) quitProgram();
    return true;
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::ChildPolished || e->type() == QEvent::FontChange) {
        if (auto* bar = qobject_cast<QMenuBar*>(menuWidget())) {
            QFont f = QApplication::font(bar);
            // Every property is marked as resolved, so none of the window's font is inherited; the
            // check below sets the font only when it is not set yet or differs.
            f.setResolveMask(QFont::AllPropertiesResolved);  // nothing of the window's face comes through
            if (!bar->testAttribute(Qt::WA_SetFont) || bar->font() != f) bar->setFont(f);
        }
    }
    return QMainWindow::event(e);
}

void Form::closeEvent(QCloseEvent* e) {
    // The close is always refused here; a window that closes goes away through closeRequested(),
    // which by default calls unload().
    e->ignore();  // we decide: a disabled window ignores the window manager's close
    if (!isEnabled() || m_unloading || m_unloaded) return;
    closeRequested();
}

namespace {
// Option buttons that select one another: auto-exclusive buttons of one container.
bool sameGroup(const QWidget* a, const QWidget* b) {
    auto* ra = qobject_cast<const QRadioButton*>(a);
    auto* rb = qobject_cast<const QRadioButton*>(b);
    // Both buttons must be auto-exclusive and have the same parent widget.
    return ra && rb && ra->autoExclusive() && rb->autoExclusive() && a->parentWidget() == b->parentWidget();
}
// Bound on a walk round the focus chain, which is circular but must never hang a window.
constexpr int kChainGuard = 100000;
} // namespace

bool Form::focusRulesApply(const QWidget* w) {
    // Decided by the nearest Form among the ancestors; a widget outside any Form gets false.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* f = qobject_cast<const Form*>(p)) return f->m_focusRules;
    return false;
}

bool Form::takesTab(const QWidget* w) const {
    // Counts only enabled descendants that are visible within this window, accept Tab focus and
    // pass focus to no proxy.
    return w != this && isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
           w->isVisibleTo(this) && w->isEnabled();
}

QWidget* Form::groupEntry(QWidget* option) const {
    auto* r = qobject_cast<QRadioButton*>(option);
    // Anything other than an auto-exclusive option with a parent is its own entry.
    if (!r || !r->autoExclusive() || !option->parentWidget()) return option;
    for (QObject* o : option->parentWidget()->children()) {
        auto* s = qobject_cast<QRadioButton*>(o);
        // The selected option is the entry only when it can take Tab; otherwise the option that
        // was reached is returned.
        if (s && s->isChecked() && sameGroup(s, option)) return takesTab(s) ? s : option;
    }
    // Nothing selected: the group's first option in tab order.
    int guard = 0;
    // Walks the chain from the window, so the first of the group in tab order wins; reaching the
    // option itself also ends the walk.
    for (QWidget* x = nextInFocusChain(); x && x != this && ++guard < kChainGuard; x = x->nextInFocusChain())
        if (x == option || (sameGroup(x, option) && takesTab(x))) return x;
    return option;
}

QWidget* Form::nextTabStop(QWidget* from, bool next) const {
    int guard = 0;
    // The walk stops when it comes back to `from` or hits the guard, and gives nullptr when no
    // control takes Tab.
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from && ++guard < kChainGuard;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (!takesTab(w) || sameGroup(from, w)) continue;  // Tab leaves an option group
        return groupEntry(w);
    }
    return nullptr;
}

void Form::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Only show() calls lay out captions and set the first focus; the window system showing the
    // window again does neither.
    if (!e->spontaneous()) makeRoomForCaptions(this);
    if (!m_focusRules || e->spontaneous() || focusWidget()) return;
    QWidget* first = nextTabStop(this, true);
    if (!first) return;
    first->setFocus(Qt::OtherFocusReason);
    // The window is not active yet, so no focus event reaches the option: select it here.
    if (auto* o = qobject_cast<OptionButton*>(first); o && !o->value()) o->setValue(true);
}

bool Form::focusNextPrevChild(bool next) {
    if (!m_focusRules) return QMainWindow::focusNextPrevChild(next);
    QWidget* from = focusWidget();
    // When the focus is not inside this window, the walk starts at the window itself, which leads
    // to the first tab stop.
    if (!from || !isAncestorOf(from)) from = this;
    QWidget* to = nextTabStop(from, next);
    if (!to) return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void reportLoadFailure(const QString& formName, const QString& why) {
    showMessage(QStringLiteral("The window \"%1\" cannot be opened.\n\n%2").arg(formName, why), MessageButtons::Ok,
           MessageIcon::Warning);
}

void Forms::add(const QString& name, FormEntry entry) { registry()[name] = std::move(entry); }
void Forms::remove(const QString& name) { registry().erase(name); }
bool Forms::has(const QString& name) { return registry().count(name) > 0; }
Form* Forms::load(const QString& name) {
    auto it = registry().find(name);
    // An unknown name gives nullptr.
    return it == registry().end() ? nullptr : it->second.load();
}
Form* Forms::existing(const QString& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second.existing();
}
Form* Forms::show(const QString& name) {
    Form* w = load(name);
    if (w) { w->show(); w->raise(); w->activateWindow(); }
    return w;
}
void Forms::unload(const QString& name) {
    if (Form* w = existing(name)) w->unload();
}
std::vector<QString> Forms::names() {
    std::vector<QString> v;
    for (auto& [k, e] : registry()) v.push_back(k);
    return v;
}

void setQuitHandler(std::function<void()> h) { quitHandler() = std::move(h); }
// An empty handler makes quitProgram do nothing.
void quitProgram() { if (quitHandler()) quitHandler()(); }

// Qt stacks override cursors, so nested BusyCursor objects restore the pointer one level at a
// time.
BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

} // namespace zv

#include "moc_form.cpp"
