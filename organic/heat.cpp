#include "organic/heat.h"
#include "platform/plotmarks.h"
#include "core/numtext.h"
#include "organic/organicpictures.h"
#include "platform/axisnumbers.h"
#include <algorithm>

namespace zv::organic {

using namespace kit;

heat::heat() {
    setWindowTitle(QStringLiteral("Heats of Hydrogenation"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(8490, 6420);
    setLeftTwips(1755);
    setTopTwips(2940);
    setFocusRules(true);  // ethylene's option takes the focus when shown, and so is picked
    QWidget* c = client();
    const QFont own = face(QStringLiteral("MS Sans Serif"), 13.5, true);  // the window's font
    const QFont small = face();
    const QFont smallBold = face(QStringLiteral("MS Sans Serif"), 8.25, true);
    // Wider than the options by the legend's samples, right of the longest name.
    Frame1 = frame(c, QStringLiteral("Frame1"), QStringLiteral("Molecules"), 240, 120, 2445, 5895, small);
    // The column starts a little lower than laid out, so that the first option stands
    // below the group box's top line, not on it (the last one still ends inside the box).
    const double belowTitle = 120;
    for (int i = 0; i < hydrogenation::kAlkenes; ++i) {
        const hydrogenation::Alkene& a = hydrogenation::alkene(i);
        molecule[i] = option(Frame1, QStringLiteral("molecule%1").arg(i), QString::fromLatin1(a.caption), 120,
                             a.top + belowTitle, 1935, 195, small);
    }
    {
        std::vector<QColor> own;
        for (int i = 0; i < hydrogenation::kAlkenes; ++i) own.push_back(hydrogenation::alkene(i).colour);
        // Each caption's colour is chosen on its painted strokes: a thin 8-point face never
        // shows its full colour. The value and the points take the same colour.
        const QColor back = paintedBehind(molecule[0]);
        colours = readableSeries(own, [&](size_t i) { return captionInk(molecule[i], own[i], back); });
    }
    for (int i = 0; i < hydrogenation::kAlkenes; ++i) {
        setTextColor(molecule[i], alkeneColour(i));
        sample[size_t(i)] = markSample(Frame1, QStringLiteral("sample%1").arg(i), alkeneShape(i), alkeneColour(i), 2100,
                                       hydrogenation::alkene(i).top + belowTitle, 180, 195);
    }
    // Tab order by index, as the option array has it (not by the column's order).
    for (int i = 1; i < hydrogenation::kAlkenes; ++i) setTabOrder(molecule[i - 1], molecule[i]);
    Label2 = label(c, QStringLiteral("Label2"), QStringLiteral("Structure:"), 2760, 120, 1455, 375, own);
    Structure = image(c, QStringLiteral("Structure"), 2760, 600);
    Shape1 = box(c, QStringLiteral("Shape1"), 2760, 2520, 5415, 3015);
    // The plot's title centred in its box, six pixels clear of each side (the wider
    // substitute face would otherwise run into the box's right edge).
    Label4 = label(c, QStringLiteral("Label4"), QStringLiteral("Heat of Hydrogenation vs Molecular Weight"), 2760 + 90,
                   2640, 5415 - 180, 375, face(QStringLiteral("MS Sans Serif"), 12, true), Qt::AlignCenter);
    plot = plotArea(c, QStringLiteral("plot"), 4320, 3240, 3735, 1575);
    plot->setBackground(Qt::white);
    Label9 = label(c, QStringLiteral("Label9"), QStringLiteral("33"), 3960, 3240, 255, 255, small);
    Label6 = label(c, QStringLiteral("Label6"), QStringLiteral("26"), 3960, 4560, 255, 255, small);
    Label10 = label(c, QStringLiteral("Label10"), QStringLiteral("Heats of Hydrogenation (kcal/mol)"), 2880, 3720, 1335,
                    615, smallBold);
    Label10->setWordWrap(true);
    Label8 = label(c, QStringLiteral("Label8"), QStringLiteral("25"), 4320, 4920, 255, 255, small);
    Label7 = label(c, QStringLiteral("Label7"), QStringLiteral("90"), 7680, 4920, 375, 255, small);
    Label5 = label(c, QStringLiteral("Label5"), QStringLiteral("Molecular Weight (g/mol)"), 5040, 5160, 2295, 255,
                   smallBold);
    // The plot's scale from the start, so that its numbers stand where their values are drawn,
    // with room round the ranges for the ends' ticks and a mark at an end. The plot is never
    // cleared: its ticks, one at each number, are drawn once.
    scaleWithRoom(plot, 25, 33, 90, 26);
    placeBeside(Label9, plot, 33);
    placeBeside(Label6, plot, 26);
    placeUnder(Label8, plot, 25);
    placeUnder(Label7, plot, 90);
    for (double weight : {25.0, 90.0}) tickAcross(plot, weight);
    for (double kcal : {26.0, 33.0}) tickUp(plot, kcal);
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Heat of Hydrogenation:"), 2760, 5760, 3255, 375, own);
    hheat = label(c, QStringLiteral("hheat"), QString(), 6120, 5760, 735, 375, own);
    Label3 = label(c, QStringLiteral("Label3"), QStringLiteral("kcal/mol"), 6960, 5760, 1215, 375, own);

    for (int i = 0; i < hydrogenation::kAlkenes; ++i)
        connect(molecule[i], &OptionButton::click, this, [this, i] { molecule_Click(i); });
    tools = addTools(QStringLiteral("ZVinst\\heat.txt"), QStringLiteral("Heats of Hydrogenation"));
}

void heat::molecule_Click(int i) {
    const hydrogenation::Alkene& a = hydrogenation::alkene(i);
    heatText = QString::fromLatin1(a.heat);
    alkeneMass = a.mass;
    const QColor colour = alkeneColour(i);
    setTextColor(hheat, colour);
    plot->penColor = plot->fillColor = colour;
    hheat->setCaption(heatText);
    showPictureIn(Structure, zvpict(QString::fromLatin1(a.picture)), &pictures);
    // Each alkene its own mark; a click on the alkene shown already adds no second mark over
    // its first.
    drawLoneMark(plot, alkeneMass, leadingNumber(heatText), alkeneShape(i), colour);
}

MarkShape heat::alkeneShape(int i) {
    // Of the kit's series shapes: 56 (1-butene, cis- and trans-2-butene, 2-methylpropene)
    // and 84 (the four hexenes) in four shapes each, 70 in two; the dotted diamond and the x,
    // whose strokes run along each other's a few pixels apart, never in one column. The
    // alkenes that share a shape are those whose colours lie far apart (the plus: red, green
    // and violet; the corners: blue, maroon and teal), so that a shade never tells two apart.
    static constexpr int kShapeOf[hydrogenation::kAlkenes] = {0, 1, 2, 0, 4, 2, 0, 4, 3, 4, 1, 3};
    return seriesShape(kShapeOf[std::clamp(i, 0, hydrogenation::kAlkenes - 1)]);
}

QColor heat::alkeneColour(int i) const { return colours.at(size_t(i)); }

// Every close shows the menu and closes the instructions, the lent molecular-weight window
// and the structure picture.
void heat::Form_Unload(bool& cancel) {
    TopicWindow::Form_Unload(cancel);
    Forms::unload(QStringLiteral("molstruct"));
}

} // namespace zv::organic

#include "moc_heat.cpp"
