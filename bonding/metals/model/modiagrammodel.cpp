#include "bonding/metals/model/modiagrammodel.h"

namespace zv::bonding {

namespace {

struct Span { double x1, x2; };

constexpr double kMetalD = 40;     // metal d orbitals
constexpr double kLigandSigma = 20;

const std::vector<Span> kMetalSpans = {{5, 8}, {10, 13}, {15, 18}, {20, 23}, {25, 28}};

// Ligand orbitals and the MOs built from them: one segment per ligand.
std::vector<Span> ligandSpans(Geometry g) {
    switch (g) {
    case Geometry::ML6: return {{67, 70}, {72, 75}, {77, 80}, {82, 85}, {87, 90}, {92, 95}};
    case Geometry::ML5: return {{67, 70}, {72, 75}, {77, 80}, {82, 85}, {87, 90}};
    case Geometry::ML4: return {{72, 75}, {77, 80}, {82, 85}, {87, 90}};
    }
    return {};
}
std::vector<Span> moSpans(Geometry g) {
    switch (g) {
    case Geometry::ML6: return {{36, 39}, {41, 44}, {46, 49}, {51, 54}, {56, 59}, {61, 64}};
    case Geometry::ML5: return {{36, 39}, {41, 44}, {46, 49}, {51, 54}, {56, 59}};
    case Geometry::ML4: return {{41, 44}, {46, 49}, {51, 54}, {56, 59}};
    }
    return {};
}

// The MO end and the ligand end of the sigma and pi correlation lines.
double moLineStart(Geometry g) { return g == Geometry::ML6 ? 65 : 60; }
double ligandLineEnd(Geometry g) { return g == Geometry::ML4 ? 71 : 66; }

class Pen {
public:
    explicit Pen(MoDiagram& d) : m_d(d) {}
    MoPen colour = MoPen::Black;
    void line(double x1, double y1, double x2, double y2) {
        m_d.strokes.push_back({colour, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                               static_cast<float>(y2)});
    }
    void level(const Span& s, double y) { line(s.x1, y, s.x2, y); }
    void levels(const std::vector<Span>& spans, double y) {
        for (const Span& s : spans) level(s, y);
    }
private:
    MoDiagram& m_d;
};

} // namespace

MoLevels moLevels(const MoSettings& s) {
    MoLevels v;
    const double S = s.sigma, P = s.pi;
    const bool donor = s.ligand == LigandType::PiDonor;
    const bool piLigand = s.ligand != LigandType::SigmaOnly;
    if (piLigand) {
        v.L = donor ? 30 : 60;
        v.yPi = donor ? v.L - P / 16 : v.L + P / 16;
    }
    v.ySigma = 20 - S / 6;
    v.e1 = 40 + S / 2;
    // The lower sigma* level feels a share of the sigma interaction: two thirds in
    // ML5, one third in ML4 (ML6 has no separate lower level).
    switch (s.geometry) {
    case Geometry::ML6: v.e2 = v.e1; break;
    case Geometry::ML5: v.e2 = 40 + (2.0 / 3.0 * S) / 2; break;
    case Geometry::ML4: v.e2 = 40 + (1.0 / 3.0 * S) / 2; break;
    }
    v.t1 = donor ? 40 + P / 8 : 40 - P / 8;
    // The other two pi-sensitive levels feel three quarters (ML5) or half (ML4) of it.
    double share = 1;
    if (s.geometry == Geometry::ML5) share = 3.0 / 4.0;
    if (s.geometry == Geometry::ML4) share = 2.0 / 4.0;
    if (s.geometry == Geometry::ML6) v.t2 = v.t1;
    else v.t2 = donor ? 40 + (share * P) / 8 : 40 - (share * P) / 8;
    v.t3 = v.t2;
    return v;
}

MoDiagram drawDiagram(const MoSettings& s) {
    MoDiagram d;
    Pen pen(d);
    const Geometry g = s.geometry;
    const bool piLigand = s.ligand != LigandType::SigmaOnly;
    const bool donor = s.ligand == LigandType::PiDonor;
    const bool acceptor = s.ligand == LigandType::PiAcceptor;
    const MoLevels v = moLevels(s);
    const bool ml6 = g == Geometry::ML6;
    // In ML5 and ML4 the pi-sensitive levels stand apart only when pi bonding acts.
    const bool split = !ml6 && piLigand && s.pi != 0;

    pen.colour = MoPen::Black;
    pen.levels(kMetalSpans, kMetalD);
    pen.levels(ligandSpans(g), kLigandSigma);
    if (piLigand) pen.levels(ligandSpans(g), v.L);

    pen.colour = MoPen::Blue;
    pen.levels(moSpans(g), v.ySigma);
    d.slab = MoLabelPlace{48, v.ySigma - 0.6};

    if (piLigand) {
        if (donor) d.plab = MoLabelPlace{48, v.yPi - 0.6};
        else d.pslab = MoLabelPlace{29, v.yPi};
        pen.levels(moSpans(g), v.yPi);
    }

    if (ml6) {
        pen.level({45, 48}, v.e1);
        pen.level({52, 55}, v.e1);
        d.sslab = MoLabelPlace{56, v.e1 + 0.5};
    } else {
        pen.level({48, 51}, v.e1);
        pen.level({48, 51}, v.e2);
        const double share = g == Geometry::ML5 ? 5.0 / 6.0 : 2.0 / 3.0;
        d.sslab = MoLabelPlace{56, 42 + (share * s.sigma) / 2};
    }

    if (donor) d.pslab = MoLabelPlace{61, v.t1};
    else d.plab = MoLabelPlace{61, v.t1};
    if (ml6) {
        pen.level({43, 46}, v.t1);
        pen.level({49, 52}, v.t1);
        pen.level({55, 58}, v.t1);
    } else if (!split) {
        pen.level({43, 46}, v.t1);
        pen.level({48, 51}, v.t2);
        pen.level({53, 56}, v.t3);
    } else {
        pen.level({48, 51}, v.t1);
        pen.level({46, 49}, v.t2);
        pen.level({51, 54}, v.t3);
    }

    pen.colour = MoPen::Red;
    pen.line(moLineStart(g), v.ySigma, ligandLineEnd(g), kLigandSigma);
    if (ml6) {
        pen.line(29, kMetalD, 42, v.t1);
        pen.line(29, kMetalD, 44, v.e1);
    } else {
        if (split) {
            pen.line(29, kMetalD, 45, v.t2);
            pen.line(29, kMetalD, 47, v.t1);
        } else {
            pen.line(29, kMetalD, 42, v.t2);
        }
        pen.line(29, kMetalD, 47, v.e1);
        pen.line(29, kMetalD, 47, v.e2);
    }
    if (piLigand) pen.line(moLineStart(g), v.yPi, ligandLineEnd(g), v.L);

    d.piLabelsVisible = piLigand;
    d.piDonorLegend = donor;
    d.piAcceptorLegend = acceptor;
    return d;
}

} // namespace zv::bonding
