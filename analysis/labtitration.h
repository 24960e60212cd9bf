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
#include <array>
#include <initializer_list>
#include <QPointF>
#include <vector>

namespace zv::analysis {

// The burette picture (26 x 221 px): a tube between black walls with a graduation every
// 5 ml, drawn where the burette box's user scale puts the meniscus of 0, 5, ... 50 ml;
// the stand numbers every 10 ml beside it.
QImage burettePicture();
// The closed stopcock under it (62 x 63 px).
QImage stopcockPicture();
// The burette box's user scale: left, top, right, bottom.
struct UserScale { double left, top, right, bottom; };
UserScale buretteScale();
// Pixel row of the graduation of `ml` in the burette picture, and its length in pixels.
int graduationRow(int ml);
int graduationLength(int ml);
// Scales the titration plot: 0 to 50 ml across, `top` down to `bottom`, with the kit's room
// round both ranges so that a point at either end of an axis stands clear of the frame.
void scaleTitrationPlot(PictureBox* plot, double top, double bottom);
// The colour of the readings' points, and of the title of the axis they are read on: a red
// dark enough to read as a text on the window's grey, which the plot shares (pure red
// stands at 2.2:1 there).
inline const QColor kReadingColour(160, 0, 0);

// The burette, stopcock, portion buttons, readout and "repeat titration" of both windows.
struct TitrationStand {
    PictureBox* burette = nullptr;
    std::array<Label*, 6> scale{};   // 0, 10, ... 50 ml beside the burette
    Label* scaleUnit = nullptr;      // "mL"
    PictureBox* stc = nullptr;
    QGroupBox* Frame1 = nullptr;
    CommandButton* add1 = nullptr;
    CommandButton* add01 = nullptr;
    Label* volumelab = nullptr;
    CommandButton* repeat = nullptr;
    BuretteStand state;

    void build(QWidget* c, const QString& frameCaption, double volumeTop);
    void drawLevel(double level);   // the meniscus arc at a level of the burette scale
};

// What both titration windows do with their stand: the start with a full burette, a
// portion from either button, and "repeat titration". Each window draws its own axes on
// its plot and shows its own reading of the volume added.
class TitrationWindow {
public:
    virtual ~TitrationWindow() = default;
    void add1_Click() { addPortion(1); }
    void add01_Click() { addPortion(0.1); }
    void repeat_Click();

    TitrationStand stand;
    PictureBox* plot = nullptr;
protected:
    // A number beside the plot's vertical axis: its label's name and text, its left side and
    // width (twips), and the height it stands level with.
    struct HeightNumber {
        const char* name;
        const char* text;
        double left, width, height;
    };
    // What both windows build first, after their title and client size: the stand (its
    // frame captioned `frameCaption`, its readout at `volumeTop` twips), then the plot on the
    // window's grey, scaled from `top` down to `bottom`.
    void buildStandAndPlot(Form* window, const QString& title, const QString& frameCaption, double volumeTop, double top,
                           double bottom);
    // The plot's numbers: `heights` beside it, each level with its tick, then the volumes
    // under it, each centred under its tick.
    void numberPlot(QWidget* c, std::initializer_list<HeightNumber> heights);
    // What both build last: the plot raised over the labels round it, and the stand's
    // buttons connected to the handlers above; `owner` is the window.
    void finishStandAndPlot(QObject* owner);
    // The axes, a full burette and the first reading (after the plot's scale is set).
    void startTitration();
    virtual void drawTitrationAxes() = 0;
    // After the volume added changed: the window's readout and its point on the plot.
    virtual void showReading(double volumeAdded) = 0;
    // Adds the reading (volume, value) to the titration's curve and draws the plot anew.
    void plotReading(double volume, double value);
private:
    void addPortion(double ml);
    void titrationStep();
    void drawCurve();
    // The readings since the titration started, in the order they were taken.
    std::vector<QPointF> m_readings;
};

class Stitration : public FormT<Stitration>, public TitrationWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "Stitration";
    Stitration();
    void Form_Load() override;

    Label* Label1;
    Label* pHlab;
    double pH = 7;
protected:
    void drawTitrationAxes() override;
    void showReading(double volumeAdded) override;
};

class ClandItitration : public FormT<ClandItitration>, public TitrationWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "ClandItitration";
    ClandItitration();
    void Form_Load() override;

    Label* Label1;
    Label* precipitatecolor;
    PotentialCurve potentialCurve{};
protected:
    void drawTitrationAxes() override;
    void showReading(double volumeAdded) override;
};

} // namespace zv::analysis
