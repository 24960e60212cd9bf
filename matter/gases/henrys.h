#pragma once
// Henry's law: the solubility of a gas in water at 25 degrees C grows with its
// pressure; one point per bar move, in the gas's colour, until the graph is cleared. A
// marker in that colour beside each gas's option is the graph's legend.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

namespace zv::matter {

class henrys : public shell::TopicWindow<henrys> {
    Q_OBJECT
public:
    static constexpr const char* kName = "henrys";
    static constexpr shell::WayBackSettings kWayBack{.showsMenu = shell::ShowsMenu::Always,
                                                     .closesTool = "molweight"};
    henrys();
    void Form_Load() override;

    // The mark of the points of gas `i` (the options' order, n2, o2, co2, h2) and of its
    // legend beside its option.
    static MarkShape gasShape(int i);

    void Pressure_Change();
    void n2_Click();
    void o2_Click();
    void co2_Click();
    void h2_Click();
    void clear_Click();

    QGroupBox* Frame1;
    OptionButton* n2;
    OptionButton* o2;
    OptionButton* co2;
    OptionButton* h2;
    std::array<QLabel*, 4> formula{};
    std::array<QWidget*, 4> marker{};  // the legend: each gas's point beside its formula

    ScrollBar* Pressure;  // tenths of an atmosphere
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* pres;
    Label* Label9;
    Label* Label4;
    QWidget* Shape1;      // the degree sign
    Label* Label5;
    Label* sol;
    Label* Label6;

    PictureBox* plot1;
    Label* max;
    Label* Label13;
    Label* Label10;
    Label* Label11;
    Label* Label8;
    Label* Label7;
    CommandButton* clear;

    shell::ToolsMenu tools;

private:
    double m_plotTop = 0;  // the plot's top in mol/L
    // Every point on the graph, in its gas's colour, once at each pressure (a point taken
    // again is the same point), and which was taken last.
    struct Point {
        float pressure;    // atm
        float solubility;  // mol/L
        QColor colour;
    };
    std::vector<Point> m_points;
    size_t m_latest = 0;
    void setPlotScale(double top);  // and the axes' numbers where it draws their values
    void drawTicks();
    void drawPoints();
    void chooseGas(const char* option);
    // k and colour of the first selected gas (co2, n2, o2, h2); false if none.
    bool selectedGas(double& k, QColor& colour) const;
};

} // namespace zv::matter
