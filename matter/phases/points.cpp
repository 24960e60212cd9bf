#include "matter/phases/points.h"
#include "core/numtext.h"
#include "platform/kit.h"
#include "platform/plotmarks.h"
#include "matter/phases/model/vapormodel.h"
#include <QMenuBar>
#include <algorithm>

namespace zv::matter {

namespace {
// The graph runs 0..100 degrees across and 0..2000 mmHg up, with the kit's room round both
// ranges so that the points at 0 and 100 degrees and near 0 mmHg stand whole inside the box.
constexpr double kVaporTopMmHg = 2000;
// Each flask's colour: its readout's and its points'. The left flask's red is darkened so
// that the readout reads on the window's grey.
const QColor kLeftFlask(192, 0, 0);
const QColor kRightFlask(0, 0, 255);
// Each flask's mark. At low temperatures the two pressures lie a pixel or two apart on the
// graph, where the kit's series marks each leave the other showing.
const MarkShape kLeftMark = seriesShape(0);
const MarkShape kRightMark = seriesShape(1);

void setPressureScale(PictureBox* p) { scaleWithRoom(p, 0, kVaporTopMmHg, 100, 0); }
} // namespace

using namespace kit;

points::points() {
    setWindowTitle(QStringLiteral("Equilibrium Vapor Pressure"));
    setClientSizeTwips(7695, 6015);
    QWidget* c = client();
    const QFont bold = face("MS Sans Serif", 8.25, true);
    const QFont big = face("MS Sans Serif", 9.75, true);

    // Liquid menus first, then the Tools menu.
    liquids = menuBar()->addMenu(QStringLiteral("Left Flask"));
    liquids->setObjectName("liquids");
    rliqids = menuBar()->addMenu(QStringLiteral("Right Flask"));
    rliqids->setObjectName("rliqids");
    const char* leftNames[] = {"mmethanol", "methanol", "macetic", "mh2o", "mbenzene"};
    const char* leftCaptions[] = {"Methanol", "Ethanol", "Acetic acid", "Water", "Benzene"};
    const char* rightNames[] = {"rmethanol", "rethanol", "racetic", "rwater", "rbenzene"};
    const char* rightCaptions[] = {"Methanol", "Ethanol", "Acetic Acid", "Water", "Benzene"};
    for (int i = 0; i < 5; ++i) {
        leftItems[i] = liquids->addAction(QString::fromLatin1(leftCaptions[i]));
        leftItems[i]->setObjectName(leftNames[i]);
        connect(leftItems[i], &QAction::triggered, this, [this, i] { chooseLiquid(1, i); });
        rightItems[i] = rliqids->addAction(QString::fromLatin1(rightCaptions[i]));
        rightItems[i]->setObjectName(rightNames[i]);
        connect(rightItems[i], &QAction::triggered, this, [this, i] { chooseLiquid(2, i); });
    }
    liquids->addSeparator()->setObjectName("beakernumber");
    tools = addTools(QStringLiteral("ZVinst\\vaporp.txt"), QStringLiteral("Equilibrium Vapor Pressure"));
    tools.molecularweight->setObjectName(QStringLiteral("molecule"));
    tools.mnuExit->setObjectName(QStringLiteral("cmdExit"));

    // Flasks and their readouts on the right; they stay readable beside the molecular movie.
    Picture1 = pictureBox(c, "Picture1", 5160, 120, 1140, 1560);
    Picture2 = pictureBox(c, "Picture2", 6420, 120, 1140, 1560);
    lab[0] = label(c, "lab_0", QString(), 5040, 1740, 1380, 255, bold, Qt::AlignHCenter);
    lab[1] = label(c, "lab_1", QString(), 6300, 1740, 1380, 255, bold, Qt::AlignHCenter);
    prlab1 = label(c, "prlab1", QStringLiteral("pressure"), 5040, 2010, 1380, 255, face(), Qt::AlignHCenter);
    prlab2 = label(c, "prlab2", QStringLiteral("pressure"), 6300, 2010, 1380, 255, face(), Qt::AlignHCenter);
    setTextColor(prlab1, kLeftFlask);
    setTextColor(prlab2, kRightFlask);
    visualize = button(c, "visualize", QStringLiteral("Visualize"), 5520, 2460, 1680, 420);
    play = button(c, "play", QStringLiteral("Play"), 5520, 3000, 1680, 420);
    visdirect = label(c, "visdirect",
                      QStringLiteral("Click on Play for a visualization of how temperature affects vaporization "
                                     "on the molecular scale."),
                      5160, 3600, 2400, 1440, face("MS Sans Serif", 9.75), Qt::AlignHCenter | Qt::AlignTop);
    visdirect->setWordWrap(true);

    // Temperature control.
    Label2 = label(c, "Label2", QStringLiteral("Temperature"), 1320, 1080, 3480, 285, big, Qt::AlignHCenter);
    HScroll1 = hbar(c, "HScroll1", 273, 373, 10, 1, 273, 1320, 1440, 3480, 255);
    temp = label(c, "temp", QString(), 1320, 1800, 3480, 300, big, Qt::AlignHCenter);

    // The graph.
    pressureplot = plotArea(c, "pressureplot", 1320, 3240, 5055, 2055);
    plotaxes = pictureBox(c, "plotaxes", 1275, 5400, 5055, 255, false);
    plotaxes->setBackground(palette().color(QPalette::Window));
    Label3 = label(c, "Label3", QStringLiteral("P r e s s u r e"), 345, 3300, 200, 1800, bold,
                   Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);
    // The unit of the readouts above, so that a value reads the same on the axis.
    Label9 = label(c, "Label9", QStringLiteral("mmHg"), 600, 3945, 660, 255, bold);
    Label4 = label(c, "Label4", QStringLiteral("2000"), 720, 3180, 540, 255, face(), Qt::AlignRight);
    Label5 = label(c, "Label5", QStringLiteral("1500"), 720, 3690, 540, 255, face(), Qt::AlignRight);
    Label6 = label(c, "Label6", QStringLiteral("1000"), 720, 4200, 540, 255, face(), Qt::AlignRight);
    Label7 = label(c, "Label7", QStringLiteral("500"), 720, 4710, 540, 255, face(), Qt::AlignRight);
    Label8 = label(c, "Label8", QStringLiteral("0"), 720, 5190, 540, 255, face(), Qt::AlignRight);
    Label1 = label(c, "Label1", QStringLiteral("Temperature,"), 2400, 5640, 1545, 285, bold, Qt::AlignRight);
    // The unit completing the axis title, in the title's face.
    Image1 = label(c, "Image1", QStringLiteral("\u00b0C"), 3960, 5640, 360, 285, bold, Qt::AlignLeft | Qt::AlignTop);
    // Each pressure number level with the height the graph draws it at (its scale keeps a margin).
    setPressureScale(pressureplot);
    for (auto [l, torr] : {std::pair{Label4, 2000}, {Label5, 1500}, {Label6, 1000}, {Label7, 500}, {Label8, 0}})
        placeBeside(l, pressureplot, torr);

    // The molecular movie covers the left of the window in movie mode.
    Picture3 = pictureBox(c, "Picture3", 315, 90, 4680, 5355);
    Picture3->hide();
    play->hide();
    visdirect->hide();

    MMControl1 = movie(this, QStringLiteral("MMControl1"));
    MMControl2 = movie(this, QStringLiteral("MMControl2"));
    MMControl3 = movie(this, QStringLiteral("MMControl3"));

    connect(HScroll1, &ScrollBar::change, this, [this] { HScroll1_Change(); });
    connect(visualize, &QPushButton::clicked, this, [this] { visualize_Click(); });
    connect(play, &QPushButton::clicked, this, [this] { play_Click(); });
    connect(MMControl3, &MovieControl::done, this, [this] { MMControl3_Done(); });
}

void points::Form_Load() {
    setPressureScale(pressureplot);
    flask = 1;
    temp->setCaption(celsiusText(HScroll1->value()));

    auto openClip = [](MovieControl* m, PictureBox* box, const QString& file) {
        m->command(QStringLiteral("Close"));
        m->setDisplay(box);
        m->setFileName(file);
        m->command(QStringLiteral("Open"));
        m->setTimeFormat(3);
    };
    openClip(MMControl1, Picture1, QStringLiteral("movies\\smflask.avi"));
    MMControl1->setTo(0);
    MMControl1->command(QStringLiteral("Seek"));
    openClip(MMControl2, Picture2, QStringLiteral("movies\\smallblu.avi"));
    MMControl2->setTo(0);
    MMControl2->command(QStringLiteral("Seek"));

    // Valid values in both flasks before anything is computed.
    heatVap[1] = 39300.0f;
    boilPoint[1] = 351.5f;
    heatVap[2] = 40700.0f;
    boilPoint[2] = 373.0f;
    rmethanol_Click();
    mh2o_Click();

    flask = 1;
    show();
    // The axis marks stand on the graph already: every liquid choice draws them after its clear.
    setPressureScale(pressureplot);
    plotaxes->setScale(0, 0, 100, 1);
    plotaxes->clear();
    // Each temperature centred under its value on the graph above.
    for (int t = 10; t <= 90; t += 10) printUnder(plotaxes, pressureplot, t, 0, numText(t).trimmed());

    openClip(MMControl3, Picture3, QStringLiteral("movies\\vapor01.avi"));
    MMControl3->setFrom(0);
    MMControl3->setTo(1);
    MMControl3->command(QStringLiteral("Seek"));

    // Into movie mode and back: the window opens in graph mode with both points at 1 degree.
    visualize_Click();
    visualize_Click();
}

// The axis marks, on the frame at each temperature number and each pressure number. A clear
// of the graph takes them with it, so every clear draws them again.
void points::drawAxisMarks() {
    for (int t = 10; t <= 90; t += 10) tickAcross(pressureplot, t);
    for (int p = 0; p <= 2000; p += 500) tickUp(pressureplot, p);
}

void points::Form_Unload(bool& cancel) {
    MMControl3->command(QStringLiteral("Stop"));
    TopicWindow::Form_Unload(cancel);
}

void points::HScroll1_Change() {
    BusyCursor busy;
    temp->setCaption(celsiusText(HScroll1->value()));
    temp->repaint();
    updateVaporPressures();
}

void points::showFrame(MovieControl* m, int frame) {
    m->setFrom(frame);
    m->setTo(frame);
    m->command(QStringLiteral("Play"));
}

void points::updateVaporPressures() {
    const int t = HScroll1->value();
    for (int i = 1; i <= 2; ++i) vaporPressure[i] = vaporPressureAtm(heatVap[i], boilPoint[i], t);
    prlab1->setCaption(pressureText(vaporPressure[1]));
    prlab2->setCaption(pressureText(vaporPressure[2]));
    showFrame(MMControl1, flaskFrame(vaporPressure[1]));
    showFrame(MMControl2, flaskFrame(vaporPressure[2]));
    m_latest = t - 273;
    for (int i = 0; i < 2; ++i) putInOrder(m_curves[size_t(i)], QPointF(m_latest, vaporPressure[i + 1] * 760.0f));
    drawCurves();
}

// The graph anew: its axis marks, and each flask's curve a line through its points in its
// flask's colour, with its flask's mark spaced along it, the latest temperature marked first:
// the bar steps a degree, some 3 pixels. A pressure above the graph's top (methanol's from 91
// degrees) shows as the kit's edge triangle where the curve leaves the graph.
void points::drawCurves() {
    PictureBox::Batch batch(*pressureplot);
    pressureplot->clear();
    drawAxisMarks();
    std::vector<PlotSeries> series;
    const MarkShape shapes[2] = {kLeftMark, kRightMark};
    const QColor colours[2] = {kLeftFlask, kRightFlask};
    for (size_t i = 0; i < 2; ++i) {
        PlotSeries s{m_curves[i], shapes[i], colours[i]};
        for (size_t k = 0; k < s.points.size(); ++k)
            if (s.points[k].x() == m_latest) s.markFirst.push_back(k);
        series.push_back(std::move(s));
    }
    drawSeries(pressureplot, series);
}

void points::restartFlasks() {
    vaporPressure[1] = vaporPressure[2] = 0;
    for (auto& c : m_curves) c.clear();
    updateVaporPressures();
}

void points::chooseLiquid(int whichFlask, int liquidIndex) {
    if (whichFlask != 1 && whichFlask != 2) return;
    const Liquid& l = liquid(liquidIndex);
    flask = whichFlask;
    heatVap[flask] = l.heatVap;
    boilPoint[flask] = l.boilPoint;
    lab[flask - 1]->setCaption(QString::fromLatin1(l.label));
    HScroll1->setValue(273);
    restartFlasks();
}

void points::setGraphMode(bool graph) {
    for (QWidget* w : std::initializer_list<QWidget*>{pressureplot, plotaxes, Label8, Label1, HScroll1, Label2, temp,
                                                      Picture1, Picture2, Image1})
        w->setVisible(graph);
    play->setVisible(!graph);
    visdirect->setVisible(!graph);
    Picture3->setVisible(!graph);
    if (!graph) Picture3->raise();
}

void points::visualize_Click() {
    if (visualize->text() != QStringLiteral("Return")) {
        setGraphMode(false);
        visualize->setText(QStringLiteral("Return"));
        repaint();
        MMControl3->setFrom(0);
        MMControl3->setTo(1);
        MMControl3->command(QStringLiteral("Play"));
    } else {
        MMControl3->command(QStringLiteral("Stop"));
        visualize->setText(QStringLiteral("Visualize"));
        setGraphMode(true);
        play->setText(QStringLiteral("Play"));
        HScroll1->setValue(HScroll1->value() != 273 ? 273 : 274);
    }
}

void points::play_Click() {
    if (play->text() != QStringLiteral("Stop")) {
        play->setText(QStringLiteral("Stop"));
        MMControl3->setFrom(1);
        // Frames count from 0: the last one is length - 1.
        MMControl3->setTo(std::max(1, MMControl3->length() - 1));
        MMControl3->command(QStringLiteral("Play"));
    } else {
        MMControl3->command(QStringLiteral("Stop"));
        play->setText(QStringLiteral("Play"));
    }
}

void points::MMControl3_Done() { play->setText(QStringLiteral("Play")); }

} // namespace zv::matter

#include "moc_points.cpp"
