#pragma once
// One window class per window, one instance each, created on first use and
// destroyed by unload(); the next use creates it afresh with its designed state.
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

class QMenu;

namespace zv {

// Twips of the designed geometry per screen pixel. 15 on every screen we draw for;
// tests set 12 to check the screen-fitting arithmetic.
double horizontalTwipsPerPixel();
double verticalTwipsPerPixel();
void setTwipsPerPixel(double x, double y);
int twipsToPx(double twips);          // horizontal or vertical, at the current factor
double pxToTwips(int px);
// The factor by which a window fits geometry designed at 15 twips a pixel to the screen
// (scaleform): 1 on every screen we draw for, 0.8 where tests set 12 twips a pixel.
double screenFactorX();
double screenFactorY();

// Moves a control to a twips position in its parent, keeping its size: the one rounding of
// a twips position to pixels (kit::place sets position and size, the position through this).
void moveToTwips(QWidget* w, double left, double top);

// Screen size in twips (the primary screen's available geometry).
double screenWidthTwips();
double screenHeightTwips();

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(const QString& formName, QWidget* parent = nullptr);
    ~Form() override;

    const QString& formName() const { return m_name; }

    // Runs when the window is created. Throwing zv::DataError (or any std::exception)
    // means the window cannot be shown: its creator reports it and deletes the window.
    virtual void Form_Load() {}
    // Runs once when the window is closed or unloaded; set cancel to keep it open.
    virtual void Form_Unload(bool& cancel) { (void)cancel; }

    // Closes the window for good: Form_Unload once, then hide and delete.
    // Returns false when Form_Unload cancelled.
    bool unload();
    bool isUnloading() const { return m_unloading; }

    // The client area on which controls stand at twips positions.
    QWidget* client() const { return m_client; }
    // Designed client size in twips (menu bar, if any, comes on top).
    void setClientSizeTwips(double w, double h);
    // Window geometry in twips, as the forms of the design read and write it.
    double leftTwips() const;
    double topTwips() const;
    void setLeftTwips(double v);
    void setTopTwips(double v);
    double widthTwips() const;
    double heightTwips() const;
    void setWidthTwips(double v);
    void setHeightTwips(double v);
    void centerOnScreen();

    // The window kit's own focus rules, for windows whose creation relies on them; off
    // unless a window turns them on (in its constructor). With them on:
    // - when the window is shown and no control has the focus yet, the first control in
    //   tab order that can take the focus receives it;
    // - a group of option buttons (those of one container) takes the focus at its selected
    //   option, else at its first option in tab order, and the next Tab leaves the group;
    // - an option button that receives the focus while not selected becomes the selected
    //   one and runs its click handler (not for a mouse press or a mnemonic, whose own
    //   click selects it, nor when the window is merely activated again).
    void setFocusRules(bool on) { m_focusRules = on; }
    bool focusRules() const { return m_focusRules; }
    // Whether the window that holds w (the nearest Form around it) has these rules on.
    static bool focusRulesApply(const QWidget* w);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // A face set on the window is for its controls: its menu bar keeps the menu face every
    // window's menu bar shows.
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    // Lets the single-instance accessor forget this window as soon as it unloads,
    // so that the next use creates it afresh even before deletion.
    virtual void clearInstance() {}
    // Window-manager close on a window that has no close box of its own: by default
    // the same as unload(); menus override it to return instead.
    virtual void closeRequested() { unload(); }

private:
    QString m_name;
    QWidget* m_client = nullptr;
    bool m_unloading = false;
    bool m_unloaded = false;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;  // twips, fractional
    bool m_focusRules = false;
    void applyGeometry();
    // The control that Tab (next) or Shift+Tab moves to from `from` under the focus rules.
    QWidget* nextTabStop(QWidget* from, bool next) const;
    QWidget* groupEntry(QWidget* option) const;
    bool takesTab(const QWidget* w) const;
};

// Reports a window that could not be created and says what is wrong.
void reportLoadFailure(const QString& formName, const QString& why);

// Registry of every window class by its name: menus show windows by name, the
// window benchmark and the snapshot tool open every registered window.
struct FormEntry {
    std::function<Form*()> load;       // creates if needed (nullptr when creation failed)
    std::function<Form*()> existing;   // nullptr when not loaded
};
class Forms {
public:
    static void add(const QString& name, FormEntry entry);
    // Forgets a name (tests take back the test windows they registered).
    static void remove(const QString& name);
    static bool has(const QString& name);
    static Form* load(const QString& name);       // create if needed
    static Form* existing(const QString& name);
    static Form* show(const QString& name);       // load + show + raise; nullptr on failure or unknown
    static void unload(const QString& name);      // no-op when not loaded
    static std::vector<QString> names();
};

// The single instance of a window class T (T derives from FormT<T>, or from FormT<T, Base>
// for a Base window kind derived from Form, such as the picture menus).
// Every window writes its name once, as `static constexpr const char* kName = "gaslaw";`:
// the constructor passes it to the Base (ahead of the Base's other arguments) and
// registerForm() registers the window under it, so the name the registry knows and the
// window's own formName() cannot differ. A test window borrows the name of the window
// it replaces the same way. (T::kName is read only where a constructor or registerForm() is
// used, when T is complete: a constraint on it here would be judged while T is still being
// declared, and some compilers keep that first verdict.)
template <class T, class Base = Form>
class FormT : public Base {
public:
    // (Never a copy: a window is not copied, and type traits asking whether it can be must
    // not instantiate this with a window as the argument.)
    template <class... Args>
        requires (!(std::is_base_of_v<Form, std::remove_cvref_t<Args>> || ...))
    explicit FormT(Args&&... args) : Base(QString::fromLatin1(T::kName), std::forward<Args>(args)...) {}
    ~FormT() override { if (s_inst == this) s_inst = nullptr; }

    static T* existing() { return s_inst; }
    // Creates the window if needed and runs Form_Load. Publishes the instance
    // before Form_Load, since some loads reach back into the window being created.
    static T* load() {
        if (s_inst) return s_inst;
        T* w = new T();
        s_inst = w;
        try {
            w->Form_Load();
        } catch (const std::exception& e) {
            if (s_inst == w) s_inst = nullptr;
            QString why = QString::fromUtf8(e.what());
            w->deleteLater();
            reportLoadFailure(w->formName(), why);
            return nullptr;
        }
        return s_inst == w ? w : nullptr;
    }
    static T* show() {
        T* w = load();
        if (w) { w->QWidget::show(); w->raise(); w->activateWindow(); }
        return w;
    }
    static void unloadIfLoaded() { if (s_inst) s_inst->unload(); }
    static void registerForm() {
        Forms::add(QString::fromLatin1(T::kName),
                   {[] { return static_cast<Form*>(load()); }, [] { return static_cast<Form*>(existing()); }});
    }
protected:
    void clearInstance() override { if (s_inst == this) s_inst = nullptr; }

private:
    inline static T* s_inst = nullptr;
};

// Program end: picture 8 of the main menu and the close of the last window call it.
// Tests replace it so that nothing ends the test run.
void setQuitHandler(std::function<void()> h);
void quitProgram();

// Hourglass pointer for the lifetime of the object.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
};

} // namespace zv
