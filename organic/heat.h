#pragma once
// Heats of hydrogenation of twelve alkenes: each pick shows the value and structure
// and adds a mark at (molecular weight, heat of hydrogenation) to the plot, in the alkene's
// colour and its one shape, those of the sample beside its name.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "organic/model/organicmodel.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "organic/organicpictures.h"
#include <vector>
#include <array>

namespace zv::organic {

class heat : public shell::TopicWindow<heat> {
    Q_OBJECT
public:
    static constexpr const char* kName = "heat";
    static constexpr shell::WayBackSettings kWayBack{.showsMenu = shell::ShowsMenu::Always,
                                                     .closesTool = "molweight"};
    heat();
    void Form_Unload(bool& cancel) override;
    void molecule_Click(int i);

    QString heatText;
    double alkeneMass = 0;

    QGroupBox* Frame1;
    std::array<OptionButton*, hydrogenation::kAlkenes> molecule{};
    std::array<MarkSample*, hydrogenation::kAlkenes> sample{};  // the legend: each alkene's mark
    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *hheat;
    QLabel* Structure;
    QFrame* Shape1;
    PictureBox* plot;
    shell::ToolsMenu tools;

    // The colour alkene i's caption, value and disc are drawn in: its own colour, made
    // dark enough to read on the window and on the white plot.
    QColor alkeneColour(int i) const;
    // The shape of alkene i's marks: the alkenes of one molecular weight each in a shape of
    // their own, alkenes of like hues (the reds, the yellows, the greens, the blues, the
    // purples) in different shapes, and those that share a shape in colours plainly apart.
    static MarkShape alkeneShape(int i);

private:
    PictureCache pictures;  // each structure decoded once
    std::vector<QColor> colours;  // by alkene: readable on the group box and apart
};

} // namespace zv::organic
