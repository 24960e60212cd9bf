#pragma once
// Acidity of amines and carboxylic acids: build a compound from a base group and a
// substituent, see the pH of its 1 M solution, its structure, and a pH against
// molecular-weight graph.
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

namespace zv::organic {

class Organicph : public shell::TopicWindow<Organicph> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Organicph";
    static constexpr shell::WayBackSettings kWayBack{.showsMenu = shell::ShowsMenu::OnExit,
                                                     .keepsInstructions = shell::KeepInstructions::OnClose,
                                                     .closesTool = "molweight"};
    Organicph();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void b_Click(int group);
    void s_Click(int substituent);
    void submit_Click();
    void plot_Click();
    void hgraph_Click();
    void cgraph_Click();
    void view_Click();

    int baseGroup = 0;
    int substituentIndex = 0;
    double totalMass = 0;  // g/mol: the molecular weight of the compound last plotted

    QGroupBox *Frame1, *Frame2;
    std::array<OptionButton*, acidity::kGroups> b{};
    std::array<MarkSample*, acidity::kGroups> sample{};  // after each option, with the legend
    std::array<OptionButton*, acidity::kSubstituents> s{};
    CommandButton *submit, *plot, *view, *hgraph, *cgraph;
    Label *Label1, *Label2, *Label4, *answer, *nam, *ymax, *ymin, *xmin, *xmax, *labpH, *labmw;
    QLabel* dot;
    PictureBox* plot2;
    shell::ToolsMenu tools;

    // A base group's colour in the legend and of its points: its palette colour, darker
    // where that does not read on the grey the legend's group box is painted in.
    QColor legendColour(int group) const;
    // And the mark of its points: amine +, benzoic acid x, carboxylic acid a diamond round a dot.
    static MarkShape groupShape(int group);
    static constexpr double kMaxWeight = 180;  // g/mol at the right end of the plot's axis

private:
    PictureCache pictures;  // each structure decoded and scaled once
    // The chosen compound, or nullptr (and a message) when the pair is not one of the 21.
    const acidity::Compound* chosen();
    void showCompound(const acidity::Compound& c);
    void plotPoint(const acidity::Compound& c);
    void setGraphVisible(bool on);
    // The graph's scale, 0 to 180 g/mol across and pH 0 to 14 up, its numbers placed and
    // a tick drawn at each of them.
    void scaleGraph();
    void drawTicks();
};

} // namespace zv::organic
