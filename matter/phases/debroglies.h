#pragma once
// Wave properties: the de Broglie wavelength of an electron, proton or neutron.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/plotmarks.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include <QGroupBox>
#include <QPointF>
#include <array>
#include <optional>
#include <vector>

namespace zv::matter {

class debroglies : public shell::TopicWindow<debroglies> {
    Q_OBJECT
public:
    static constexpr const char* kName = "debroglies";
    static constexpr shell::WayBackSettings kWayBack{.showsMenu = shell::ShowsMenu::Always,
                                                     .closesTool = "molweight"};
    debroglies();

    void e_Click() { chooseParticle(0); }
    void p_Click() { chooseParticle(1); }
    void n_Click() { chooseParticle(2); }
    void velocity_Change();

    std::optional<double> particleMass;  // unset until a particle is chosen
    double wavelengthNm = 0;

    QGroupBox* Frame1;
    OptionButton *e, *p, *n;
    std::array<MarkSample*, 3> sample{};  // beside each option, its particle's mark
    ScrollBar* velocity;
    Label *Label1, *Label2, *Label3, *Label4, *vel, *Label5;
    PictureBox* plot1;
    Label *ymax, *Label13, *Label9, *Label11, *Label10, *Label8, *label6, *wave, *Label7;
    shell::ToolsMenu tools;

    // The mark of a particle's points: electron a ring, proton a +, neutron an x.
    static MarkShape particleShape(int index);

private:
    void chooseParticle(int index);
    void setPlotScale(double top);  // and the axes' numbers at their values
    void redraw();
    // The chosen particle's points since it was chosen, (1/velocity in s/m, nm).
    int m_particle = -1;
    std::vector<QPointF> m_points;
    size_t m_latest = 0;  // the point just added
};

} // namespace zv::matter
