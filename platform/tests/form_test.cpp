#include "core/datapaths.h"
#include "core/fieldfile.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>
#include <QDir>
#include <gtest/gtest.h>

using namespace zv;

namespace {
class probe : public FormT<probe> {
public:
    static constexpr const char* kName = "probe";
    static inline bool failLoad = false;
    static inline int loads = 0, unloads = 0;
    void Form_Load() override {
        ++loads;
        if (failLoad) throw DataError("dtxt\\x.dt is missing");
    }
    void Form_Unload(bool&) override { ++unloads; }
};

// A window kind whose constructor takes more than the name, as the picture menus do.
class captionedForm : public Form {
public:
    captionedForm(const QString& name, const QString& caption) : Form(name) { setWindowTitle(caption); }
};
// A window that writes its name once, in kName.
class namedProbe : public FormT<namedProbe, captionedForm> {
public:
    static constexpr const char* kName = "namedProbe";
    namedProbe() : FormT(QStringLiteral("Named")) {}
};
} // namespace

TEST(Form, SingleInstanceLoadUnloadAndFailure) {
    probe::loads = probe::unloads = 0;
    probe* a = probe::load();
    EXPECT_EQ(probe::load(), a);
    EXPECT_EQ(probe::loads, 1);
    a->unload();
    a->unload();  // guarded: runs Form_Unload once
    EXPECT_EQ(probe::unloads, 1);
    EXPECT_EQ(probe::existing(), nullptr);
    probe* b = probe::load();  // created afresh
    EXPECT_EQ(probe::loads, 2);
    b->unload();

    std::vector<QString> msgs;
    setMessageHook([&](const ShownMessage& r) { msgs.push_back(r.text); return MessageAnswer::Ok; });
    probe::failLoad = true;
    EXPECT_EQ(probe::load(), nullptr);
    EXPECT_EQ(probe::existing(), nullptr);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_TRUE(msgs[0].contains("x.dt"));
    probe::failLoad = false;
    setMessageHook([](const ShownMessage&) { return MessageAnswer::Ok; });
}

TEST(Form, AWindowsNameIsItsKNameForTheBaseAndTheRegistry) {
    namedProbe::registerForm();
    ASSERT_TRUE(Forms::has(QStringLiteral("namedProbe")));
    Form* w = Forms::load(QStringLiteral("namedProbe"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, namedProbe::existing());
    EXPECT_EQ(w->formName(), QStringLiteral("namedProbe"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Named"));  // the Base's own argument follows the name
    w->unload();
    Forms::remove(QStringLiteral("namedProbe"));
}

TEST(Form, DisabledWindowIgnoresClose) {
    probe* p = probe::load();
    p->show();
    p->setEnabled(false);
    p->close();
    EXPECT_EQ(probe::existing(), p);
    p->setEnabled(true);
    p->close();
    EXPECT_EQ(probe::existing(), nullptr);
}

// A face set on a window, before or after its menu bar exists, reaches its controls but not
// its menu bar: every window's menu bar shows the same menu face.
TEST(Form, MenuBarKeepsTheMenuFaceWhateverTheWindowsFace) {
    const QFont menuFace = QApplication::font("QMenuBar");
    const QFont bold = kit::face(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (const bool faceFirst : {true, false}) {
        Form w(QStringLiteral("faces"));
        if (faceFirst) w.setFont(bold);
        w.menuBar()->addMenu(QStringLiteral("Tools"));
        auto* l = new QLabel(QStringLiteral("x"), w.client());
        if (!faceFirst) w.setFont(bold);
        w.show();
        EXPECT_EQ(w.menuBar()->font(), menuFace) << faceFirst;
        EXPECT_NE(w.menuBar()->font(), bold) << faceFirst;
        EXPECT_TRUE(l->font().bold()) << faceFirst;
    }
}

TEST(DataPaths, CaseInsensitiveAndConfined) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("dtxt");
    QFile f(dir.path() + "/dtxt/atsym.dt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"H\"\r\n");
    f.close();
    setDataRoot(dir.path());
    EXPECT_EQ(dataPath("dtxt\\Atsym.dt"), dir.path() + "/dtxt/atsym.dt");
    EXPECT_EQ(dataPath("DTXT\\ATSYM.DT"), dir.path() + "/dtxt/atsym.dt");
    EXPECT_TRUE(dataPath("dtxt\\..\\..\\etc\\passwd").isEmpty());
    EXPECT_TRUE(dataPath("dtxt").isEmpty());  // a folder is not a data file
    setDataRoot(QString());
}

namespace {
// A window whose first tab stops are a frame of two options, then two buttons (or a
// button first): the shape of the windows that open on the option the focus lands on.
struct FocusWindow {
    Form form{QStringLiteral("focusprobe")};
    CommandButton* go = nullptr;
    OptionButton* a = nullptr;
    OptionButton* b = nullptr;
    CommandButton* stop = nullptr;
    int clicksA = 0, clicksB = 0;
    explicit FocusWindow(bool rules, bool buttonFirst = false) {
        form.setFocusRules(rules);
        form.setClientSizeTwips(4000, 3000);
        QWidget* c = form.client();
        if (buttonFirst) go = kit::button(c, "go", "Go", 2000, 120, 1200, 400);
        QGroupBox* frame = kit::frame(c, "Frame1", "Pick", 120, 120, 1600, 1200);
        a = kit::option(frame, "a", "A", 120, 300, 1200, 300);
        b = kit::option(frame, "b", "B", 120, 700, 1200, 300);
        stop = kit::button(c, "stop", "Stop", 2000, 1200, 1200, 400);
        QObject::connect(a, &OptionButton::click, [this] { ++clicksA; });
        QObject::connect(b, &OptionButton::click, [this] { ++clicksB; });
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* f = form.focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, k, m);
    }
};
} // namespace

TEST(FocusRules, ShownWindowSelectsTheFirstOptionAndRunsItsClickOnce) {
    FocusWindow w(true);
    w.form.show();
    EXPECT_TRUE(w.a->value());
    EXPECT_EQ(w.clicksA, 1);
    EXPECT_EQ(w.clicksB, 0);
    EXPECT_EQ(w.form.focusWidget(), w.a);
    QApplication::setActiveWindow(&w.form);  // the focus event of activation selects nothing new
    w.form.hide();
    w.form.show();                           // shown again: the focus stays where it was
    EXPECT_EQ(w.clicksA, 1);
}

TEST(FocusRules, OffByDefaultAndWhereTheFirstStopIsNoOption) {
    FocusWindow off(false, true);
    off.form.show();
    QApplication::setActiveWindow(&off.form);
    EXPECT_FALSE(off.a->value());
    off.go->setFocus(Qt::MouseFocusReason);
    off.key(Qt::Key_Tab);  // Qt's own tabbing: the option takes the focus, nothing is selected
    EXPECT_EQ(off.form.focusWidget(), off.a);
    EXPECT_FALSE(off.a->value());
    EXPECT_EQ(off.clicksA + off.clicksB, 0);

    FocusWindow buttonFirst(true, true);
    buttonFirst.form.show();
    EXPECT_EQ(buttonFirst.form.focusWidget(), buttonFirst.go);
    EXPECT_FALSE(buttonFirst.a->value());
    EXPECT_EQ(buttonFirst.clicksA, 0);
}

TEST(FocusRules, AGroupTakesTheFocusAtItsSelectedOption) {
    FocusWindow w(true);
    w.b->setValue(true);  // chosen in code before the window is shown
    w.form.show();
    EXPECT_EQ(w.form.focusWidget(), w.b);
    EXPECT_FALSE(w.a->value());
    EXPECT_EQ(w.clicksA, 0);
    EXPECT_EQ(w.clicksB, 1);
}

TEST(FocusRules, TabbingOntoAnUnselectedOptionSelectsItAndTabLeavesTheGroup) {
    FocusWindow w(true, true);
    w.form.show();
    QApplication::setActiveWindow(&w.form);
    ASSERT_EQ(w.form.focusWidget(), w.go);
    w.key(Qt::Key_Tab);
    EXPECT_EQ(w.form.focusWidget(), w.a);
    EXPECT_TRUE(w.a->value());
    EXPECT_EQ(w.clicksA, 1);
    w.key(Qt::Key_Tab);  // past b, which Tab never selects
    EXPECT_EQ(w.form.focusWidget(), w.stop);
    EXPECT_FALSE(w.b->value());
    w.key(Qt::Key_Tab, Qt::ShiftModifier);  // back into the group at its selected option
    EXPECT_EQ(w.form.focusWidget(), w.a);
    EXPECT_EQ(w.clicksA, 1);
    EXPECT_EQ(w.clicksB, 0);
    w.key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w.form.focusWidget(), w.go);

    // Backwards into a group with nothing selected: its first option takes the focus.
    FocusWindow back(true, true);
    back.form.show();
    QApplication::setActiveWindow(&back.form);
    back.stop->setFocus(Qt::MouseFocusReason);
    back.key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(back.form.focusWidget(), back.a);
    EXPECT_TRUE(back.a->value());
    EXPECT_EQ(back.clicksA, 1);
    EXPECT_EQ(back.clicksB, 0);
}

TEST(FocusRules, MouseAndCodeFocusRunTheClickOnce) {
    FocusWindow w(true, true);
    w.form.show();
    QApplication::setActiveWindow(&w.form);
    QTest::mouseClick(w.b, Qt::LeftButton, {}, QPoint(6, w.b->height() / 2));  // press focuses, click selects
    EXPECT_TRUE(w.b->value());
    EXPECT_EQ(w.clicksB, 1);
    w.a->setFocus();  // focus given in code selects as well
    EXPECT_TRUE(w.a->value());
    EXPECT_EQ(w.clicksA, 1);
    EXPECT_EQ(w.clicksB, 1);
}
