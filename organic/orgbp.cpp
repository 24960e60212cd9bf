#include "organic/orgbp.h"
#include "platform/plotmarks.h"
#include "core/numtext.h"
#include "organic/organicpictures.h"
#include "core/palette.h"
#include <QFontMetricsF>
#include <algorithm>

namespace zv::organic {

using namespace kit;

orgbp::orgbp() {
    setWindowTitle(QStringLiteral("Boiling Point"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(7755, 5895);
    setLeftTwips(2565);
    setTopTwips(3465);
    setFocusRules(true);  // Methyl's option takes the focus when shown, and so is picked once more
    QWidget* c = client();
    // The alkyl frame reaches further left than first laid out (its right side stays), to
    // hold after each option the sample of its colour's mark; the functional groups' options
    // are narrower, their captions whole, and their frame wider, for the same samples.
    AlkylFrame = frame(c, QStringLiteral("AlkylFrame"), QStringLiteral("Alkyl Group"), 240, 360, 1695, 4095);
    for (int a = 0; a < boiling::kAlkyls; ++a)
        alkyl[a] = option(AlkylFrame, boiling::alkylControl(a), boiling::alkylCaption(a), 120, 240 + 360 * a, 1095, 375);
    FunctionFrame = frame(c, QStringLiteral("FunctionFrame"), QStringLiteral("Functional Group"), 2040, 360, 1545, 2895);
    // Created top to bottom, so that the tab order follows the column.
    for (int g : {0, 1, 5, 2, 3, 4, 6}) {
        group[g] = option(FunctionFrame, boiling::groupControl(g), boiling::groupCaption(g), 120, boiling::groupTop(g),
                          1110, 375);
    }
    {
        // Both lists' palette colours together, so that a colour that names an alkyl group
        // and a functional group is the same in both, and no two of them meet.
        std::vector<int> used;
        for (int a = 0; a < boiling::kAlkyls; ++a) used.push_back(boiling::alkylColour(a));
        for (int g = 0; g < boiling::kGroups; ++g)
            if (std::find(used.begin(), used.end(), boiling::groupColour(g)) == used.end())
                used.push_back(boiling::groupColour(g));
        std::vector<QColor> colours;
        for (int n : used) colours.push_back(paletteColor(n));
        // Each colour is chosen on the painted strokes of every caption that shows it: a
        // thin 8-point face never shows its full colour.
        const QColor back = paintedBehind(alkyl[0]);
        const auto readableFor = [&](size_t i) {
            std::vector<const QWidget*> showing;
            for (int a = 0; a < boiling::kAlkyls; ++a)
                if (boiling::alkylColour(a) == used[i]) showing.push_back(alkyl[a]);
            for (int g = 0; g < boiling::kGroups; ++g)
                if (boiling::groupColour(g) == used[i]) showing.push_back(group[g]);
            return captionInk(showing, colours[i], back);
        };
        const std::vector<QColor> readable = readableSeries(colours, readableFor);
        for (size_t i = 0; i < used.size(); ++i) series[size_t(used[i])] = readable[i];
    }
    for (int a = 0; a < boiling::kAlkyls; ++a) {
        setTextColor(alkyl[a], seriesColour(boiling::alkylColour(a)));
        alkylSample[size_t(a)] = markSample(AlkylFrame, boiling::alkylControl(a) + QStringLiteral("Mark"),
                                            seriesShape(boiling::alkylColour(a)), seriesColour(boiling::alkylColour(a)),
                                            1305, 240 + 360 * a, 225, 375);
    }
    for (int g = 0; g < boiling::kGroups; ++g) {
        setTextColor(group[g], seriesColour(boiling::groupColour(g)));
        groupSample[size_t(g)] = markSample(FunctionFrame, boiling::groupControl(g) + QStringLiteral("Mark"),
                                            seriesShape(boiling::groupColour(g)), seriesColour(boiling::groupColour(g)),
                                            1275, boiling::groupTop(g), 165, 375);
    }
    Structure = image(c, QStringLiteral("Structure"), 4680, 240);
    Structure->setFrameStyle(QFrame::Box | QFrame::Plain);
    Show_Labels = option(c, QStringLiteral("Show_Labels"), QStringLiteral("Show Labels"), 4320, 1800, 1215, 255);
    Graph = plotArea(c, QStringLiteral("Graph"), 4320, 2160, 3255, 3015);
    Graph->penColor = seriesColour(12);
    Graph->fillColor = Graph->penColor;
    Graph->fillSolid = true;
    Label1 = label(c, QStringLiteral("Label1"), QStringLiteral("Boiling Points"), 3720, 3360, 495, 375);
    Label1->setWordWrap(true);
    Mol_weight = label(c, QStringLiteral("Mol_weight"), QStringLiteral("Molecular Weight"), 5280, 5400, 1335, 255);
    reset = button(c, QStringLiteral("reset"), QStringLiteral("Reset Graph"), 2280, 3600, 1335, 495);
    // The result line is wider than first laid out: the value carries its unit ("-161 °C").
    Shape1 = box(c, QStringLiteral("Shape1"), 120, 4800, 4140, 615);
    bpointlabel = label(c, QStringLiteral("bpointlabel"), QStringLiteral("Boiling Point="), 240, 4920, 2295, 495,
                        face(QStringLiteral("MS Sans Serif"), 18), Qt::AlignLeft | Qt::AlignTop);
    bpointout = label(c, QStringLiteral("bpointout"), QString(), 2610, 4920, 1620, 375,
                      face(QStringLiteral("MS Sans Serif"), 13.5), Qt::AlignLeft | Qt::AlignTop);
    // The value, in its smaller face, stands on the baseline of "Boiling Point=" before it.
    bpointout->move(bpointout->x(), bpointlabel->y() + bpointlabel->contentsRect().top() +
                                        bpointlabel->fontMetrics().ascent() - bpointout->fontMetrics().ascent() -
                                        bpointout->contentsRect().top());

    for (int a = 0; a < boiling::kAlkyls; ++a) connect(alkyl[a], &OptionButton::click, this, [this, a] { a_Click(a); });
    for (int g = 0; g < boiling::kGroups; ++g) connect(group[g], &OptionButton::click, this, [this, g] { f_Click(g); });
    connect(reset, &QPushButton::clicked, this, [this] { reset_Click(); });
    tools = addTools(QStringLiteral("ZVinst\\orgbp.txt"), QStringLiteral("Boiling Point"));
}

void orgbp::Form_Load() {
    f_Click(0);
    a_Click(0);
    group[0]->setValue(true);
}

QColor orgbp::seriesColour(int paletteColour) const { return series.at(size_t(paletteColour)); }

// A colour's points are a series of the graph, in one mark. The colours are the alkyl
// groups', which take the series shapes in turn down the column, except two. Tert-butyl's
// black takes the corners: butyl's blue corners can have sec-butyl's yellow + three pixels
// below them, isopropyl's red ring to the left and a black point three pixels left and six
// up, all at once, and only black corners there leave the blue three fifths in sight.
// Hexyl's olive takes the diamond round a dot, not butyl's corners (their points can stand
// four pixels apart, where two sets of corners cover each other). So every two colours
// whose points can stand that near have marks that keep each other in sight, with every
// compound picked either way.
MarkShape orgbp::seriesShape(int paletteColour) {
    static constexpr MarkShape byAlkyl[boiling::kAlkyls] = {
        MarkShape::PlusLine, MarkShape::CrossLine, MarkShape::DottedDiamond, MarkShape::Ring, MarkShape::Corners,
        MarkShape::PlusLine, MarkShape::CrossLine, MarkShape::Corners,       MarkShape::Ring, MarkShape::DottedDiamond};
    for (int a = 0; a < boiling::kAlkyls; ++a)
        if (boiling::alkylColour(a) == paletteColour) return byAlkyl[a];
    return MarkShape::Disc;
}

void orgbp::a_Click(int a) {
    alkylIndex = a;
    Graph->penColor = Graph->fillColor = seriesColour(boiling::alkylColour(a));
    shape = seriesShape(boiling::alkylColour(a));
    showBoilingPoint();
}

void orgbp::f_Click(int g) {
    groupIndex = g;
    Graph->penColor = Graph->fillColor = seriesColour(boiling::groupColour(g));
    shape = seriesShape(boiling::groupColour(g));
    showBoilingPoint();
}

void orgbp::reset_Click() {
    marks.clear();
    Graph->clear();
}

void orgbp::showBoilingPoint() {
    const double bp = boiling::boilingPoint(alkylIndex, groupIndex);
    const double mw = boiling::molecularWeight(alkylIndex, groupIndex);
    bpointout->setCaption(boiling::boilingPointText(bp));
    scaleWithRoom(Graph, 0, 200, 225, -200);
    Mark mark{mw, bp, Graph->penColor, shape, boiling::name(alkylIndex, groupIndex), Show_Labels->value(), std::nullopt};
    // A mark at the same place as an earlier one is the same compound picked again: the
    // earlier one goes (its name stays if it had one), so the list never holds more than one
    // mark a compound.
    for (auto it = marks.begin(); it != marks.end(); ++it) {
        if (it->mw == mw && it->bp == bp) {
            mark.named = mark.named || it->named;
            marks.erase(it);
            break;
        }
    }
    marks.push_back(mark);
    placeNames();
    redrawGraph();
    showPictureIn(Structure, zvpict(boiling::picture(alkylIndex, groupIndex)), &pictures);
}

void orgbp::placeNames() {
    // Every name is placed afresh once the new mark is known, so that none stands on a mark.
    // The names may use the whole drawing, the room round the ranges included.
    const double radius = kMarkReach + 0.5;  // pixels, to the mark's outer edge
    LabelLayout layout(QSizeF(Graph->innerWidth(), Graph->innerHeight()));
    for (const Mark& m : marks) layout.addDisc(Graph->toPixel(m.mw, m.bp), radius);
    const QFontMetricsF fm(Graph->drawFont());
    for (Mark& m : marks)
        m.label = m.named ? layout.place(m.name, Graph->toPixel(m.mw, m.bp), radius,
                                         QSizeF(fm.horizontalAdvance(m.name), fm.height()))
                          : std::nullopt;
}

void orgbp::redrawGraph() {
    PictureBox::Batch batch(*Graph);
    const QColor current = Graph->penColor;
    Graph->clear();
    for (const Mark& m : marks) drawMark(Graph, m.mw, m.bp, m.shape, m.colour);
    for (const Mark& m : marks) {
        if (!m.label) continue;
        const QRectF& b = m.label->box;
        if (m.label->leader) {
            // A thin line from the mark to the nearest point of its name.
            const QPointF c = Graph->toPixel(m.mw, m.bp);
            const QPointF from = Graph->toUser(c), to = Graph->toUser(LabelLayout::leaderEnd(b, c));
            Graph->line(from.x(), from.y(), to.x(), to.y(), m.colour);
        }
        Graph->penColor = m.colour;
        const QPointF at = Graph->toUser(b.topLeft());
        Graph->printAt(at.x(), at.y(), m.name);
    }
    Graph->penColor = Graph->fillColor = current;
}

} // namespace zv::organic

#include "moc_orgbp.cpp"
