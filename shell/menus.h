#pragma once
#include "shell/picturemenu.h"

namespace zv::shell {

// A menu window class with a single instance, created on first use.
template <class T>
class MenuT : public PictureMenu {
public:
    using PictureMenu::PictureMenu;
    ~MenuT() override { if (s_inst == this) s_inst = nullptr; }
    static T* existing() { return s_inst; }
    static T* load() {
        if (s_inst) return s_inst;
        T* w = new T();
        s_inst = w;
        try {
            w->Form_Load();
        } catch (const std::exception& e) {
            s_inst = nullptr;
            reportLoadFailure(w->formName(), QString::fromUtf8(e.what()));
            w->deleteLater();
            return nullptr;
        }
        return s_inst == w ? w : nullptr;
    }
    static void registerForm(const QString& name) {
        Forms::add(name, {[] { return static_cast<Form*>(load()); }, [] { return static_cast<Form*>(existing()); }});
    }
protected:
    void clearInstance() override { if (s_inst == this) s_inst = nullptr; }
private:
    inline static T* s_inst = nullptr;
};

// The main menu: ten choices and the "About Zelvarin" label.
class Zelvarin : public MenuT<Zelvarin> {
    Q_OBJECT
public:
    Zelvarin();
    void Form_Load() override;
    void menuselect_Click(int Index) override;
    void About_Click();
    Label* About;
protected:
    void closeRequested() override { unload(); }
};

class aboutzv : public FormT<aboutzv> {
    Q_OBJECT
public:
    aboutzv();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    QLabel* picture;
};

class tools : public MenuT<tools> {
    Q_OBJECT
public:
    tools();
    void menuselect_Click(int Index) override;
    // How the plotter is started; tests replace it. Returns false when it could not start.
    static inline std::function<bool(const QString& program)> startProgram;
};

class matter : public MenuT<matter> {
    Q_OBJECT
public:
    matter();
    void menuselect_Click(int Index) override;
    void Label1_Click() { menuselect_Click(8); }
    Label* Label1;
};

class atomic : public MenuT<atomic> { public: atomic(); };
class molecularOld : public MenuT<molecularOld> {
public:
    molecularOld();
    void menuselect_Click(int Index) override;
};
class equilib : public MenuT<equilib> {
public:
    equilib();
    void menuselect_Click(int Index) override;
};
class reactmenu : public MenuT<reactmenu> { public: reactmenu(); };
class thermo : public MenuT<thermo> { public: thermo(); };
class Organic : public MenuT<Organic> { public: Organic(); };
class tasks : public MenuT<tasks> { public: tasks(); };

} // namespace zv::shell
