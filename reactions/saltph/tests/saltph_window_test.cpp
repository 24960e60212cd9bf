// The salt pH window driven headless: what it shows at opening, the note for the
// insoluble hydroxides as the choices change, the focus at opening, and the way back.
#include "platform/form.h"
#include "reactions/saltph/saltph.h"
#include "shell/menuareas.h"
#include "shell/picturemenu.h"
#include "shell/shared.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace zv;
using namespace zv::reactions;

namespace zv::reactions { void registerSaltph(); }

namespace {

struct SaltphWindowTest : WindowTest {
    static void SetUpTestSuite() { registerOnce(registerSaltph); }
    // Opened as a student opens it: by its row of the menu.
    static saltph* open() {
        auto* m = static_cast<shell::PictureMenu*>(Forms::show(QStringLiteral("reactmenu")));
        if (!m) return nullptr;
        m->menuselect_Click(shell::rowOpening(shell::kReactMenu, "saltph"));
        flush();
        return saltph::existing();
    }
    static void click(OptionButton* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2)); }
};

TEST_F(SaltphWindowTest, OpensNeutralWithTheNoteHidden) {
    saltph* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ph->caption(), QStringLiteral("7"));
    EXPECT_TRUE(w->cation[2]->isChecked());
    EXPECT_TRUE(w->anion[0]->isChecked());
    EXPECT_FALSE(w->labppt->isVisible());
    EXPECT_FALSE(w->range->isVisible());
    EXPECT_EQ(w->range->caption(), QStringLiteral("= 7"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("pH of Salts"));
    // Every ion written one way: its charge in parentheses after the formula.
    const QRegularExpression ion(QStringLiteral("^[A-Z][A-Za-z0-9]*\\([0-9]?[+-]\\)$"));
    for (const OptionButton* o : w->cation) EXPECT_TRUE(ion.match(o->text()).hasMatch()) << o->text().toStdString();
    for (const OptionButton* o : w->anion) EXPECT_TRUE(ion.match(o->text()).hasMatch()) << o->text().toStdString();
}

TEST_F(SaltphWindowTest, NoteFollowsTheInsolubleHydroxides) {
    saltph* w = open();
    ASSERT_NE(w, nullptr);
    // cation, anion to click, then the pH and whether the note shows.
    struct Step { OptionButton* option; const char* ph; bool note; };
    const Step steps[] = {
        {w->anion[2], "14", false},      // NaOH dissolves
        {w->cation[3], "12.4", true},    // Ca(OH)2
        {w->cation[1], "9.4", true},     // Fe(OH)2 after Ca(OH)2: still shown
        {w->cation[0], "11.62", false},  // NH4OH: hidden
        {w->cation[4], "8.91", true},    // Ni(OH)2
        {w->anion[3], "10.19", false},   // Ni(CN)2: another anion hides it; two cyanides
        {w->cation[3], "11.85", false},  // Ca(CN)2: two cyanides
        {w->cation[2], "11.7", false},   // NaCN: one
        {w->anion[4], "7", false},
        {w->cation[0], "4.63", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.option->objectName().toStdString());
        click(s.option);
        EXPECT_TRUE(s.option->isChecked());
        EXPECT_EQ(w->ph->caption(), QString::fromLatin1(s.ph));
        EXPECT_EQ(w->labppt->isVisible(), s.note);
    }
    EXPECT_EQ(w->range->caption(), QStringLiteral("<7"));
    EXPECT_FALSE(w->range->isVisible());
    // The note says how far each hydroxide dissolves, and reads on the window's grey.
    click(w->anion[2]);
    click(w->cation[3]);
    EXPECT_TRUE(w->labppt->caption().startsWith(QStringLiteral("The compound is a slightly soluble metal hydroxide.")));
    const auto faint = painted::faintTexts(w);
    EXPECT_TRUE(faint.empty()) << painted::describe(faint);
    const QRect room = w->labppt->contentsRect();
    EXPECT_TRUE(room.contains(w->labppt->fontMetrics().boundingRect(room, Qt::TextWordWrap | int(w->labppt->alignment()),
                                                                     w->labppt->caption())));
    EXPECT_TRUE(w->client()->rect().contains(w->labppt->geometry()));
    expectReadable(w);
    snapshot(w, QStringLiteral("saltph-caoh2"));
    click(w->cation[1]);
    EXPECT_TRUE(w->labppt->caption().startsWith(QStringLiteral("The compound is an insoluble metal hydroxide.")));
}

TEST_F(SaltphWindowTest, FocusEntersEachGroupAtItsSelectedOption) {
    saltph* w = open();
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(w->focusRules());
    // Shown: the cation group takes the focus at Na(+), which is selected, so nothing
    // changes; had the focus landed on NH4(+) the pH would read 4.63.
    EXPECT_EQ(w->focusWidget(), w->cation[2]);
    EXPECT_EQ(w->ph->caption(), QStringLiteral("7"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(w->focusWidget(), w->anion[0]);
    EXPECT_TRUE(w->anion[0]->isChecked());
    EXPECT_EQ(w->ph->caption(), QStringLiteral("7"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w->focusWidget(), w->cation[2]);
    // An option given the focus while not selected becomes the choice and runs its click.
    w->anion[1]->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(w->anion[1]->isChecked());
    EXPECT_EQ(w->ph->caption(), QStringLiteral("8.57"));
}

TEST_F(SaltphWindowTest, ToolsAndExitReturnToTheMenu) {
    checkToolsAndExits(&open, QStringLiteral("ZVinst\\saltph.txt"), QStringLiteral("pH of Salts"));
}

} // namespace
