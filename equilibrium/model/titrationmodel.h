#pragma once
// A titration of 25 mL of acid (HCl, acetic acid HOAc or hypochlorous acid HClO) with
// sodium hydroxide. Each addition rounds the volume to hundredths, finds the pH by region
// (before, at and after the equivalence point; strong and weak acids apart), mixes the
// indicator's colour and gives the burette clip's frame. Values are single precision
// where the titration always kept them so; logarithms are ln / 2.302585093.
#include <QColor>
#include <QString>

namespace zv::equilibrium {

struct Indicator {
    const char* name;
    float pK;
    float acidColour[3];  // red, green, blue of the acid form
    float baseColour[3];  // of the base form
};
extern const Indicator kIndicators[3];  // methyl orange, phenolphthalein, thymolphthalein

struct Acid {
    const char* option;   // "HCl"
    const char* heading;  // "[HCl]"
    short type;           // 1 strong, 0 weak
    double Ka;            // weak acids only
};
extern const Acid kAcids[3];

class Titration {
public:
    static constexpr double kLn10 = 2.302585093;
    static constexpr float kFlaskVolume = 0.025f;  // L of acid
    static constexpr float kBuretteMl = 50;

    float acidConc = 0;    // mol/L
    float baseConc = 0;    // mol/L
    float acidMoles = 0;
    float volumeAdded = 0; // mL, in hundredths
    float stepVolume = 0;  // mL per addition: 1, 0.1 or 0.05
    short acidType = 0;    // 1 for HCl
    double acidKa = 0;
    double conjugateKb = 0;
    float currentPH = 0;
    float indicatorPK = 0;
    float acidColour[3] = {0, 0, 0};
    float baseColour[3] = {0, 0, 0};
    float buretteLeft = kBuretteMl;  // mL; kept even when an addition overdraws it
    int flaskLevel = 25;             // the flask gauge's whole-number value

    // Acid 0 HCl (Ka kept), 1 HOAc, 2 HClO: type, Ka and Kb = 1e-14 / Ka.
    void chooseAcid(int index);
    void chooseIndicator(int index);
    // pH before any base: -log c for HCl, -log sqrt(c Ka) for a weak acid; sets acidMoles.
    void startingPoint();
    // One addition as the add buttons make it: refused (false) when more than 50 mL are
    // in already, or when the burette does not hold the step (the step stays subtracted,
    // so every later addition is refused until refill()).
    bool addBase();
    // One step of the titration: volume, flask level, pH by region, nothing else.
    void calcnextstep();
    // Back to a full burette and no base added.
    void refill();

    // The flask colour: the indicator's fraction f = r / (r + 1), r = 10^(pH - pK), mixes
    // acid and base colours; each component rounded half to even.
    QColor flaskColour() const;
    // The burette clip's frame: volume x 0.72, halves to even (50 mL is frame 36).
    int movieFrame() const;
    // ' 1.5mL'
    QString volumeText() const;
    // The pH cut to one decimal (' .3', ' 11.9', ' 7').
    QString pHText() const;

    static float pHFromOH(float oh);
    static float pHFromH(float h);
};

} // namespace zv::equilibrium
