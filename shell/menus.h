#pragma once
#include "shell/picturemenu.h"

namespace zv::shell {

// A menu window class with a single instance, created on first use.
template <class T>
class MenuT : public FormT<T, PictureMenu> {
public:
    using FormT<T, PictureMenu>::FormT;  // the art, its size and the areas follow the name
};

// The main menu: ten choices and the "About Zelvarin" label.
class Zelvarin : public MenuT<Zelvarin> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Zelvarin";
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
    static constexpr const char* kName = "aboutzv";
    aboutzv();
    void Form_Load() override;
    QLabel* picture;
};

class tools : public MenuT<tools> {
    Q_OBJECT
public:
    static constexpr const char* kName = "tools";
    tools();
    void menuselect_Click(int Index) override;
    // How the plotter is started; tests replace it. Returns false when it could not start.
    static inline std::function<bool(const QString& program)> startProgram;
};

class matter : public MenuT<matter> {
    Q_OBJECT
public:
    static constexpr const char* kName = "matter";
    matter();
    void Label1_Click() { menuselect_Click(8); }
    Label* Label1;
};

class atomic : public MenuT<atomic> {
public:
    static constexpr const char* kName = "atomic";
    atomic();
};
class molecularOld : public MenuT<molecularOld> {
public:
    static constexpr const char* kName = "molecularOld";
    molecularOld();
};
class equilib : public MenuT<equilib> {
public:
    static constexpr const char* kName = "equilib";
    equilib();
};
class reactmenu : public MenuT<reactmenu> {
public:
    static constexpr const char* kName = "reactmenu";
    reactmenu();
};
class thermo : public MenuT<thermo> {
public:
    static constexpr const char* kName = "thermo";
    thermo();
};
class Organic : public MenuT<Organic> {
public:
    static constexpr const char* kName = "Organic";
    Organic();
};
class tasks : public MenuT<tasks> {
public:
    static constexpr const char* kName = "tasks";
    tasks();
};

} // namespace zv::shell
