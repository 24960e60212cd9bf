#pragma once
// Boiling points of simple organic families: each pick of an alkyl group or a
// functional group shows the compound's boiling point and structure and adds a mark
// at (molecular weight, boiling point) to the graph, in the colour and mark of the option
// picked last.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "organic/model/organicmodel.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "organic/organicpictures.h"
#include <array>
#include <optional>
#include <vector>

namespace zv::organic {

class orgbp : public shell::TopicWindow<orgbp> {
    Q_OBJECT
public:
    static constexpr const char* kName = "orgbp";
    static constexpr shell::WayBackSettings kWayBack{.keepsInstructions = shell::KeepInstructions::OnClose};
    orgbp();
    void Form_Load() override;

    void a_Click(int alkyl);
    void f_Click(int group);
    void reset_Click();

    int alkylIndex = 0;
    int groupIndex = 0;

    QGroupBox *AlkylFrame, *FunctionFrame;
    std::array<OptionButton*, boiling::kAlkyls> alkyl{};
    std::array<OptionButton*, boiling::kGroups> group{};
    QLabel* Structure;
    OptionButton* Show_Labels;
    PictureBox* Graph;
    Label *Label1, *Mol_weight, *bpointlabel, *bpointout;
    CommandButton* reset;
    QFrame* Shape1;
    shell::ToolsMenu tools;

    // The colour an option's caption, marks and names are drawn in: its palette colour,
    // made dark enough to read on the group boxes' painted grey (and so on the window and
    // the white graph), and apart from every other series colour.
    QColor seriesColour(int paletteColour) const;
    // The mark of that colour's points, the one the samples after its options show.
    static MarkShape seriesShape(int paletteColour);
    std::array<MarkSample*, boiling::kAlkyls> alkylSample{};
    std::array<MarkSample*, boiling::kGroups> groupSample{};

private:
    void showBoilingPoint();
    void placeNames();
    void redrawGraph();
    // The marks since the last reset, in the order picked; `named` when labels were on as
    // it was picked. The graph is drawn from them: all marks, then the names beside them.
    struct Mark {
        double mw, bp;
        QColor colour;
        MarkShape shape;
        QString name;
        bool named;
        std::optional<LabelLayout::Placement> label;
    };
    std::vector<Mark> marks;
    MarkShape shape = MarkShape::Disc;  // of the option picked last
    PictureCache pictures;
    std::array<QColor, 16> series{};  // by palette colour
};

} // namespace zv::organic
