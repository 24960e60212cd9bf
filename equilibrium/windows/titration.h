#pragma once
// The pH titration: a burette of sodium hydroxide over a flask of acid. The student
// sets up acid, concentrations and indicator, then adds base in steps of 1, 0.1 or
// 0.05 mL; a held button keeps adding every 20 ms. The burette clip drains, the flask
// fills and takes the indicator's colour, and each addition plots pH against volume.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/movie.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "shell/shared.h"
#include "shell/topicwindow.h"
#include "equilibrium/model/titrationmodel.h"
#include <QGroupBox>
#include <QTimer>
#include <QPointF>
#include <array>
#include <vector>

namespace zv::equilibrium {

class titration : public shell::TopicWindow<titration> {
    Q_OBJECT
public:
    static constexpr const char* kName = "titration";
    titration();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void AcidConc_Change();
    void AcidConc_Scroll();
    void BaseConc_Change();
    void BaseConc_Scroll();
    void optAcid_Click(int Index);
    void indicator_Click(int k);  // MeO, Phenol, Thymol
    void add_MouseDown(float step);
    void add_MouseUp();
    void Timer1_Timer();
    void Command4_Click();
    void cmdExit_Click();
    void addBase();
    void drawGrid();
    void placeTickLabels();
    void placeAcidName();

    PictureBox* burette;
    Gauge* Gauge1;
    QGroupBox* SSFrame1;
    CommandButton* add1;
    CommandButton* add01;
    CommandButton* add05;
    PictureBox* plot;
    Label* Label3;
    Label* Label8;
    Label* Label4;
    Label* Label2;
    Label* Label6;
    Label* Label7;
    Label* Label5;
    QGroupBox* Frame3D4;
    Label* Label13;
    Label* Label18;  // pH
    QGroupBox* Frame3D5;
    Label* Label12;
    Label* Label20;  // volume
    Label* Label11;
    Label* Label21;
    Label* Label22;
    Label* Label23;
    Label* Label24;
    Label* Label14;  // acid name
    Label* Label19;  // indicator name
    CommandButton* Command4;
    QGroupBox* NewExperiment;
    QGroupBox* Frame3D3;
    std::array<OptionButton*, 3> optAcid{};
    Label* Label9;
    ScrollBar* AcidConc;
    Label* Label16;
    Label* label10;
    ScrollBar* BaseConc;
    Label* Label15;
    QGroupBox* Frame3D2;
    OptionButton* MeO;
    OptionButton* Phenol;
    OptionButton* Thymol;
    MovieControl* MMControl1;
    QTimer* Timer1;
    shell::ToolsMenu tools;

    Titration model;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* e) override;

private:
    // The acid's name during set-up: even the longest ends left of the set-up frame.
    static constexpr double kAcidNameLeft = 1110;  // twips
    void seek(int frame);
    QString concentrationText(float c) const;
    // The curve since the flask was last filled: (mL of base, pH) at each addition, and the
    // plot drawn anew with it.
    std::vector<QPointF> m_curve;
    void plotCurve();
};

} // namespace zv::equilibrium
