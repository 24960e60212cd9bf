#pragma once
// The two titration windows: a 50 ml burette whose level mark sinks with every portion,
// and a plot of the measured quantity (pH, or the silver electrode's potential) against
// the volume added.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/kit.h"
#include "platform/picturebox.h"
#include "analysis/model/labtitrationmodel.h"
#include <QGroupBox>
#include <QImage>

namespace zv::analysis {

// The burette picture (26 x 221 px): a tube between black walls with a graduation every
// 5 ml, drawn where the burette box's user scale puts the meniscus of 0, 5, ... 50 ml.
QImage burettePicture();
// The closed stopcock under it (62 x 63 px).
QImage stopcockPicture();
// The burette box's user scale: left, top, right, bottom.
struct UserScale { double left, top, right, bottom; };
UserScale buretteScale();
// Pixel row of the graduation of `ml` in the burette picture.
int graduationRow(int ml);

// The burette, stopcock, portion buttons, readout and "repeat titration" of both windows.
struct TitrationStand {
    PictureBox* burette = nullptr;
    PictureBox* stc = nullptr;
    QGroupBox* Frame1 = nullptr;
    CommandButton* add1 = nullptr;
    CommandButton* add01 = nullptr;
    Label* volumelab = nullptr;
    CommandButton* repeat = nullptr;
    BuretteStand state;

    void build(QWidget* c, const QString& frameCaption, double volumeTop);
    void drawLevel(double level);   // the meniscus arc at a level of the burette scale
    QString volumeText() const;
};

class Stitration : public FormT<Stitration> {
    Q_OBJECT
public:
    static constexpr const char* kName = "Stitration";
    Stitration();
    void Form_Load() override;
    void add1_Click();
    void add01_Click();
    void repeat_Click();

    TitrationStand stand;
    PictureBox* plot;
    Label* Label1;
    Label* pHlab;
    double pH = 7;
private:
    void drawTitrationAxes();
    void drawBurette(double ml);
    void titrationStep();
};

class ClandItitration : public FormT<ClandItitration> {
    Q_OBJECT
public:
    static constexpr const char* kName = "ClandItitration";
    ClandItitration();
    void Form_Load() override;
    void add1_Click();
    void add01_Click();
    void repeat_Click();

    TitrationStand stand;
    PictureBox* plot;
    Label* Label1;
    Label* precipitatecolor;
    PotentialCurve potentialCurve{};
private:
    void drawTitrationAxes();
    void drawBurette(double ml);
    void titrationStep();
};

} // namespace zv::analysis
