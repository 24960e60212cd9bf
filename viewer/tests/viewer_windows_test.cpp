// The viewer's windows headless: the frame and its four children, the start-up picture,
// drag, Query mode with its texts, file loads (good, bad, cancelled), the exits, and the
// menu that opens the viewer.
#include "shell/menus.h"
#include "core/palette.h"
#include "viewer/molecular.h"
#include "viewer/moleculeviewer.h"
#include "platform/messages.h"
#include "shell/instructions.h"
#include "testing/painted.h"
#include "testing/windowtest.h"
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

using namespace zv;
using namespace zv::viewer;

namespace zv::viewer { void registerWindows(); }

namespace {

struct ViewerTest : WindowTest {
    QTemporaryDir dir;
    QString chosen;  // what the open dialog answers
    QString dialogFolder, dialogFilter, dialogSelected;
    int dialogs = 0;

    static void SetUpTestSuite() { registerOnce(registerWindows); }
    void SetUp() override {
        WindowTest::SetUp();
        rotator::openDialog = [this](QWidget*, const QString& folder, const QString& filter, const QString& sel) {
            ++dialogs;
            dialogFolder = folder;
            dialogFilter = filter;
            dialogSelected = sel;
            return chosen;
        };
    }
    void TearDown() override {
        WindowTest::TearDown();
        rotator::openDialog = nullptr;
    }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // The molecule of the open viewer.
    static MoleculeModel& model() { return MDIForm1::existing()->model; }
    static QPoint atomPixel(int k) {
        return {int(model().screenX[k]) + kCentre, int(model().screenY[k]) + kCentre};
    }
    static QColor at(molplot* p, QPoint px) { return p->image().pixelColor(px); }
};

const QColor kBackground(192, 192, 192);

} // namespace

// Every caption of the panel, the hint strip and the title card reads at 4.5:1 or more
// against what it is painted on.
TEST_F(ViewerTest, CaptionsReadAgainstTheirBackground) {
    auto* w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    w->repaint();
    rotator* r = w->panel;
    for (Label* l : {r->Label1, r->Label2, r->lsens, r->pl, r->Label3, r->Label4, r->lshape, w->caption->Label1,
                     w->card->Label1})
        EXPECT_GE(painted::controlContrast(w, l), 4.5) << l->objectName().toStdString() << " " << l->text().toStdString();
}

TEST_F(ViewerTest, OpensWholeWithItsStartValues) {
    auto* w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    w->repaint();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Molecular Structure and Analysis"));
    EXPECT_EQ(w->leftTwips(), 0);
    EXPECT_EQ(w->topTwips(), 0);
    // Four borderless children at their places.
    struct Place { const char* name; double left, top, width, height; };
    for (const Place& p : {Place{"capform", 500, 10, 4800, 300}, Place{"title", 5800, 40, 2600, 1010},
                           Place{"molplot", 40, 355, 5925, 6195}, Place{"rotator", 6230, 1100, 2880, 5460}}) {
        QWidget* c = w->client()->findChild<QWidget*>(QString::fromLatin1(p.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(c, nullptr) << p.name;
        EXPECT_NEAR(c->x(), p.left / 15, 1) << p.name;
        EXPECT_NEAR(c->y(), p.top / 15, 1) << p.name;
        EXPECT_NEAR(c->width(), p.width / 15, 1) << p.name;
        EXPECT_NEAR(c->height(), p.height / 15, 1) << p.name;
    }
    rotator* r = w->panel;
    EXPECT_TRUE(r->rotate->value());
    EXPECT_FALSE(r->query->value());
    EXPECT_EQ(r->spheres->value(), 1);
    EXPECT_EQ(r->alab->value(), 0);
    EXPECT_EQ(r->scal->value(), 40);
    EXPECT_EQ(r->threed->value(), 50);
    EXPECT_EQ(r->sensitivity->value(), 50);
    EXPECT_EQ(r->lshape->caption(), QStringLiteral("p-dichlorobenzene"));
    EXPECT_EQ(w->caption->Label1->caption(), QStringLiteral("To Rotate Molecule, Hold Left Mouse Button and Drag"));
    EXPECT_EQ(w->card->Label1->caption(), QStringLiteral("Molecular\nStructure"));
    EXPECT_FLOAT_EQ(model().radPerPixel, 50.0f / 1500.0f);
    EXPECT_EQ(model().dragFlag, 'n');
    // Balls and sticks, flat: a carbon ball at atom 1, a chlorine ball at atom 8, grey elsewhere.
    molplot* p = w->plot;
    EXPECT_EQ(model().atomCount, 12);
    EXPECT_NE(at(p, atomPixel(1)), kBackground);
    EXPECT_NE(at(p, atomPixel(8)), at(p, atomPixel(1)));
    EXPECT_EQ(at(p, QPoint(5, 5)), kBackground);
    // Writes the viewer's picture when ZV_SNAPSHOT_DIR names a folder (to look at it).
    if (qEnvironmentVariableIsSet("ZV_SNAPSHOT_DIR"))
        w->grab().save(qEnvironmentVariable("ZV_SNAPSHOT_DIR") + QStringLiteral("/MDIForm1.png"));
    // The sensitivity bar sets the radians per pixel.
    r->sensitivity->setValue(100);
    EXPECT_FLOAT_EQ(model().radPerPixel, 100.0f / 1500.0f);
}

TEST_F(ViewerTest, DragTurnsByThePointerPosition) {
    auto* w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    molplot* p = w->plot;
    const float x1 = model().atomX[1];
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(150, 30));
    EXPECT_EQ(model().dragFlag, 'y');
    p->Form_MouseMove(1, 150, 30);
    EXPECT_NEAR(model().angleA, 5, 1e-5);
    EXPECT_FLOAT_EQ(model().angleB, 1);
    EXPECT_EQ(model().atomX[1], x1);  // the base changes only at the release
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(150, 30));
    EXPECT_EQ(model().dragFlag, 'n');
    EXPECT_EQ(model().atomX[1], model().turnedX[1]);
    EXPECT_NE(model().atomX[1], x1);
    // A drag far outside the window: finite angles and a finite picture.
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(10, 10));
    p->Form_MouseMove(1, 100000, -100000);
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(std::isfinite(model().angleA) && std::isfinite(model().angleB));
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(std::isfinite(model().screenX[i]));
    // Size 0: every atom at the centre, and in Query mode a click there picks atom 1.
    w->panel->scal->setValue(0);
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(100, 100));
    p->Form_MouseMove(1, 100, 100);
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(model().screenX[5], 0);
    w->panel->query->setValue(true);
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(kCentre, kCentre));
    EXPECT_EQ(model().selAtoms[1], 1);
}

TEST_F(ViewerTest, QueryModeMeasures) {
    auto* w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    molplot* p = w->plot;
    rotator* r = w->panel;
    QTest::mouseClick(r->query, Qt::LeftButton);
    EXPECT_TRUE(r->query->value());
    EXPECT_EQ(r->spheres->value(), 0);
    EXPECT_EQ(w->caption->Label1->caption(), QStringLiteral("    Click on atoms to get bond distance and angles"));
    EXPECT_EQ(p->Label1->caption(), QStringLiteral("  "));
    const QImage bondWidths = p->image();
    QTest::mouseClick(p, Qt::LeftButton, {}, atomPixel(2));
    EXPECT_EQ(p->Label1->caption(), QString());
    EXPECT_NE(p->image(), bondWidths);  // the pick mark
    QTest::mouseClick(p, Qt::LeftButton, {}, atomPixel(1));
    EXPECT_EQ(p->Label1->caption(), QStringLiteral("C-C aromatic bond distance =  1.401 Ang."));
    QTest::mouseClick(p, Qt::LeftButton, {}, atomPixel(6));
    EXPECT_EQ(p->Label1->caption(), QStringLiteral("C-C-C angle =  120.2 degrees"));
    QTest::mouseClick(p, Qt::LeftButton, {}, atomPixel(5));
    EXPECT_EQ(p->Label1->caption(), QStringLiteral("Torsion angle =  0 degrees"));
    QTest::mouseClick(p, Qt::LeftButton, {}, atomPixel(4));  // the fifth pick starts afresh
    EXPECT_EQ(p->Label1->caption(), QString());
    EXPECT_EQ(model().selCount, 0);
    QTest::mouseClick(p, Qt::LeftButton, {}, atomPixel(2));
    QTest::mouseClick(p, Qt::LeftButton, {}, atomPixel(8));
    EXPECT_EQ(p->Label1->caption(), QStringLiteral("C-Cl bond  distance =  1.735 Ang."));
    // Empty space clears the picks; the right button goes back to Rotate mode.
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(p->Label1->caption(), QString());
    EXPECT_EQ(model().selCount, 0);
    QTest::mouseClick(p, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_TRUE(r->rotate->value());
    EXPECT_EQ(w->caption->Label1->caption(), QStringLiteral("To Rotate Molecule, Hold Left Mouse Button and Drag"));
    QTest::mouseClick(p, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_TRUE(r->query->value());
}

// "Atom labels" acts when it is clicked: ticking prints the labels on the picture shown,
// clearing gives that picture back without them, a measurement under way included.
TEST_F(ViewerTest, AtomLabelsShowAndGoAtOnce) {
    auto* w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    molplot* p = w->plot;
    rotator* r = w->panel;
    // The balls and sticks of the opening.
    const QImage balls = p->image();
    QTest::mouseClick(r->alab, Qt::LeftButton);
    ASSERT_EQ(r->alab->value(), 1);
    EXPECT_NE(p->image(), balls);
    QTest::mouseClick(r->alab, Qt::LeftButton);
    ASSERT_EQ(r->alab->value(), 0);
    EXPECT_EQ(p->image(), balls);
    // Query mode, one atom picked: its mark stays and the next pick measures.
    QTest::mouseClick(r->query, Qt::LeftButton);
    QTest::mouseClick(p, Qt::LeftButton, {}, atomPixel(2));
    const QImage picked = p->image();
    QTest::mouseClick(r->alab, Qt::LeftButton);
    const QImage labelled = p->image();
    EXPECT_NE(labelled, picked);
    QTest::mouseClick(r->alab, Qt::LeftButton);
    EXPECT_EQ(p->image(), picked);
    QTest::mouseClick(p, Qt::LeftButton, {}, atomPixel(1));
    EXPECT_EQ(p->Label1->caption(), QStringLiteral("C-C aromatic bond distance =  1.401 Ang."));
}

// The title card's two lines stand centred on it, clear of both its edges; the bars'
// titles stand clear of the panel's edges.
TEST_F(ViewerTest, TitlesStandClearOfTheirEdges) {
    auto* w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    const QImage card = w->card->grab().toImage();
    const std::vector<int> ink = painted::inkedColumns(card, card.rect(), QColor(108, 108, 108));
    ASSERT_FALSE(ink.empty());
    const int left = ink.front(), right = card.width() - 1 - ink.back();
    EXPECT_GE(std::min(left, right), 6);
    EXPECT_LE(std::abs(left - right), 3);
    rotator* r = w->panel;
    const QImage panel = r->grab().toImage();
    for (Label* title : {r->lsens, r->pl, r->Label3}) {
        const auto [first, last] = painted::inkSpan(panel, title, r);
        ASSERT_LE(first, last) << title->objectName().toStdString();
        EXPECT_GE(first, 3) << title->objectName().toStdString();
        EXPECT_LE(last, panel.width() - 4) << title->objectName().toStdString();
    }
}

// Two atoms, the oxygen farther from the eye, turned by nothing: the stick lies under the
// far ball as under the near one, and a label over bare lines keeps its letters clear.
TEST_F(ViewerTest, SticksLieUnderTheBallsAndLabelsStayClear) {
    auto* w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    molplot* p = w->plot;
    rotator* r = w->panel;
    Structure s;
    s.name = QStringLiteral("pair");
    s.atomCount = 2;
    s.bondCount = 1;
    s.label[1] = QStringLiteral("C");
    s.label[2] = QStringLiteral("O");
    s.x[2] = 1.2f;
    s.z[2] = 1.0f;  // the larger depth: drawn first
    s.bonds[1] = {1, 1, 2};
    chosen = writeFile(QStringLiteral("pair.txt"), writeStructure(s));
    QTest::mouseClick(r->fileget, Qt::LeftButton);
    ASSERT_EQ(model().atomCount, 2);
    // A release without a move draws the balls and sticks at the angles the load kept (0).
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(0, 0));
    p->Form_MouseMove(1, 0, 0);
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(0, 0));
    ASSERT_GT(model().atomZ[2], model().atomZ[1]);
    const QColor line = p->penColor;
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        EXPECT_NE(at(p, atomPixel(k)), line);  // the ball's own colour at its centre
        EXPECT_NE(at(p, atomPixel(k)), kBackground);
    }
    // The stick is there between the balls.
    EXPECT_EQ(at(p, (atomPixel(1) + atomPixel(2)) / 2), line);

    // Query mode: bonds by order, then the labels, each on a patch of the background. In
    // the carbon's label the bond would cross the open middle of its "C".
    r->alab->setValue(1);
    QTest::mouseClick(r->query, Qt::LeftButton);
    const QPoint c = atomPixel(1);
    const int right = int(model().screenX[1] + kLabelX + p->textWidth(QStringLiteral("C")));
    EXPECT_EQ(at(p, QPoint(right - 2, c.y())), kBackground);
    EXPECT_EQ(at(p, QPoint(right + 4, c.y())), line);  // the bond beyond the label
}

TEST_F(ViewerTest, LoadsAFileAndKeepsTheMoleculeOnAFault) {
    auto* w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    rotator* r = w->panel;
    molplot* p = w->plot;
    // A cancelled dialog changes nothing and says nothing.
    const QImage before = p->image();
    chosen.clear();
    QTest::mouseClick(r->fileget, Qt::LeftButton);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(dialogFolder.endsWith(QLatin1String("/molecules")));
    EXPECT_EQ(dialogFilter, QStringLiteral("All Files (*);;Text (*.txt)"));
    EXPECT_EQ(dialogSelected, QStringLiteral("Text (*.txt)"));
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(p->image(), before);

    // Faults: the message starts with "error" and names the file; everything shown stays.
    r->query->setValue(true);
    QTest::mouseClick(p, Qt::LeftButton, {}, atomPixel(1));
    const QImage marked = p->image();
    for (const QByteArray& bad : {QByteArray(), QByteArray("text\n"), QByteArray("3\n1 0 0 0 C\n"),
                                  QByteArray("1\n\"open quote\n0\n"), QByteArray("\x01\x02\xff\x00 binary", 12),
                                  QByteArray("1                benz\xc3\xa9ne\n1            0        0        0C\x93\n0\n")}) {
        msgs.clear();
        chosen = writeFile(QStringLiteral("bad.txt"), bad);
        r->fileget_Click();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_TRUE(msgs[0].text.startsWith(QLatin1String("error"))) << msgs[0].text.toStdString();
        EXPECT_TRUE(msgs[0].text.contains(chosen));
        EXPECT_EQ(model().atomCount, 12);
        EXPECT_EQ(r->lshape->caption(), QStringLiteral("p-dichlorobenzene"));
        EXPECT_EQ(p->image(), marked);
        EXPECT_EQ(model().selCount, 1);
        EXPECT_TRUE(r->query->value());
    }
    // A path that is no file says what it is, once.
    msgs.clear();
    chosen = dir.path();
    r->fileget_Click();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "error reading the structure file \"" + dir.path() + "\": it is a folder.");
    EXPECT_EQ(model().atomCount, 12);
    EXPECT_EQ(p->image(), marked);

    // A good file: name, size bar, Rotate mode, spheres ticked, a wireframe.
    msgs.clear();
    Structure s;
    s.name = QStringLiteral("triangle");
    s.atomCount = 3;
    s.x = {0, 0, 2, 1};
    s.y = {0, 0, 0, 1.5f};
    s.label = {QString(), QStringLiteral("O"), QStringLiteral("H"), QStringLiteral("Br")};
    s.bondCount = 2;
    s.bonds[1] = {1, 1, 2};
    s.bonds[2] = {5, 1, 3};
    chosen = writeFile(QStringLiteral("tri.txt"), writeStructure(s));
    r->fileget_Click();
    EXPECT_TRUE(msgs.empty());
    EXPECT_EQ(model().atomCount, 3);
    EXPECT_EQ(model().bonds[2][0], 1);
    EXPECT_EQ(r->lshape->caption(), QStringLiteral("triangle"));
    EXPECT_EQ(r->scal->value(), 59);
    EXPECT_TRUE(r->rotate->value());
    EXPECT_EQ(r->spheres->value(), 1);
    EXPECT_EQ(w->caption->Label1->caption(), QStringLiteral("To Rotate Molecule, Hold Left Mouse Button and Drag"));
    EXPECT_EQ(p->Label1->caption(), QString());
    const QPoint besideBr = atomPixel(3) + QPoint(10, 0);
    EXPECT_EQ(at(p, besideBr), kBackground);  // a wireframe: no ball yet
    // The release draws the sprites: bromine takes the large blue ball.
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(0, 0));
    p->Form_MouseMove(1, 0, 0);
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(0, 0));
    const QColor br = at(p, besideBr);
    EXPECT_GT(br.blue(), br.red());

    // Reopening shows p-dichlorobenzene again.
    w->tools.mnuExit->trigger();
    flush();
    w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(model().atomCount, 12);
    EXPECT_EQ(w->panel->lshape->caption(), QStringLiteral("p-dichlorobenzene"));
    EXPECT_EQ(w->panel->scal->value(), 40);
}

// The molecule lives and goes with the viewer: a reopened viewer shows its designed
// start, whatever the last one was turned to, picked or set to.
TEST_F(ViewerTest, ReopeningStartsAfresh) {
    auto* w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    const QImage start = w->plot->image();
    w->panel->sensitivity->setValue(100);
    QTest::mousePress(w->plot, Qt::LeftButton, {}, QPoint(150, 30));
    w->plot->Form_MouseMove(1, 150, 30);
    QTest::mouseRelease(w->plot, Qt::LeftButton, {}, QPoint(150, 30));
    EXPECT_NE(model().angleA, 0);
    w->panel->query->setValue(true);
    QTest::mouseClick(w->plot, Qt::LeftButton, {}, atomPixel(1));
    EXPECT_EQ(model().selCount, 1);
    w->tools.mnuExit->trigger();
    flush();
    ASSERT_EQ(MDIForm1::existing(), nullptr);

    w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(model().atomCount, 12);
    EXPECT_EQ(model().angleA, 0);
    EXPECT_EQ(model().angleB, 0);
    EXPECT_EQ(model().selCount, 0);
    EXPECT_FLOAT_EQ(model().radPerPixel, 50.0f / 1500.0f);
    EXPECT_EQ(model().dragFlag, 'n');
    EXPECT_TRUE(w->panel->rotate->value());
    EXPECT_EQ(w->plot->image(), start);
}

TEST_F(ViewerTest, ExitsEnableTheBondingMenu) {
    Form* old = Forms::show(QStringLiteral("molecularOld"));
    ASSERT_NE(old, nullptr);
    old->setEnabled(false);
    auto* w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    ASSERT_NE(w, nullptr);
    w->tools.instruct->trigger();
    ASSERT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_EQ(shell::instructionFile, QStringLiteral("ZVinst\\mstruct.txt"));
    EXPECT_EQ(shell::Instructions::existing()->Label1->caption(), QStringLiteral("Molecular Structure and Analysis"));
    EXPECT_TRUE(shell::Instructions::existing()->text1->toPlainText().contains(QLatin1String("Query")));
    w->tools.mnuExit->trigger();
    flush();
    EXPECT_EQ(MDIForm1::existing(), nullptr);
    EXPECT_EQ(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(old->isEnabled());

    // The close box leaves the instruction viewer open.
    old->setEnabled(false);
    w = static_cast<MDIForm1*>(Forms::show(QStringLiteral("MDIForm1")));
    w->tools.instruct->trigger();
    w->close();
    flush();
    EXPECT_EQ(MDIForm1::existing(), nullptr);
    EXPECT_NE(shell::Instructions::existing(), nullptr);
    EXPECT_TRUE(old->isEnabled());
}

TEST_F(ViewerTest, MenuOpensTheViewer) {
    Form* old = Forms::show(QStringLiteral("molecularOld"));
    ASSERT_NE(old, nullptr);
    old->setLeftTwips(1500);
    old->setTopTwips(1200);
    auto* m = static_cast<molecular*>(Forms::show(QStringLiteral("molecular")));
    ASSERT_NE(m, nullptr);
    m->repaint();
    EXPECT_DOUBLE_EQ(m->leftTwips(), 1500 + 40 * 15);
    EXPECT_DOUBLE_EQ(m->topTwips(), 1200 + 40 * 15);
    EXPECT_EQ(m->lastIndex(), 7);
    EXPECT_EQ(m->menuselect(0).opens, QStringLiteral("MDIForm1"));
    EXPECT_EQ(m->menuselect(6).opens, QStringLiteral("Metal"));
    EXPECT_EQ(m->Label1->caption(), QStringLiteral("Molecular Structure and Analysis"));
    EXPECT_EQ(m->rottest->text(), QStringLiteral("Command1"));

    // "Command1": the viewer, and the menu stays enabled.
    QTest::mouseClick(m->rottest, Qt::LeftButton);
    EXPECT_NE(MDIForm1::existing(), nullptr);
    EXPECT_TRUE(m->isEnabled());
    MDIForm1::existing()->tools.mnuExit->trigger();
    flush();

    // Area 0 (and its label) disable the menu while the viewer is open; closing the viewer,
    // by its exit or its close box, makes the menu usable again.
    old->setEnabled(false);
    m->menuselect_Click(0);
    EXPECT_NE(MDIForm1::existing(), nullptr);
    EXPECT_FALSE(m->isEnabled());
    MDIForm1::existing()->tools.mnuExit->trigger();
    flush();
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(old->isEnabled());
    QTest::mouseClick(m->Label1, Qt::LeftButton);
    EXPECT_NE(MDIForm1::existing(), nullptr);
    EXPECT_FALSE(m->isEnabled());
    MDIForm1::existing()->close();
    flush();
    EXPECT_TRUE(m->isEnabled());

    // Its "Main Menu" then answers a click: the main menu, and this menu is gone.
    QWidget* canvas = m->findChild<QWidget*>(QStringLiteral("menuselect"));
    ASSERT_NE(canvas, nullptr);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, m->areaCenter(7));
    flush();
    EXPECT_EQ(molecular::existing(), nullptr);
    EXPECT_NE(Forms::existing(QStringLiteral("Zelvarin")), nullptr);
}

TEST_F(ViewerTest, MenuFitsTheScreen) {
    setTwipsPerPixel(12, 12);
    auto* m = molecular::load();
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->menuselect(0).left, 960 * 0.8);
    EXPECT_DOUBLE_EQ(m->menuselect(7).height, 495 * 0.8);
    EXPECT_NEAR(m->menuselect(4).width, 4035 * 0.8, 1e-3);
    m->unload();
    flush();
    setTwipsPerPixel(15, 15);
    m = molecular::load();
    EXPECT_DOUBLE_EQ(m->menuselect(3).width, 3495);
}
