#pragma once
// Radioactive decay of a 20 kg sample: the student advances time in steps of
// 2 x 10^8 years and reads the elapsed time, the mass left, a dot on the decay plot
// and the frame the two decay clips show. First-order decay: m = m0 exp(-k t) with
// k = ln 2 / half-life. No widgets here.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace zv::reactions {

struct IsotopeInfo {
    const char* option;   // the option button that chooses it
    const char* name;     // "U-238"
    const char* picture;  // its symbol, mass number raised
    double power;         // half-life = power x factor, in years
    double factor;
};

// U-238, U-235, Th-232 and K-40, in the order of their option buttons. Half-lives in
// years (NUBASE2020: 4.468, 0.704, 14.0 and 1.248 x 10^9); U-238's and Th-232's are
// rounded as the window teaches them, U-235's and K-40's are the evaluated values.
inline constexpr std::array<IsotopeInfo, 4> kIsotopes{{
    {"uranium", "U-238", "ZVpicts\\radio\\u238.bmp", 1e9, 4.47},
    {"radon", "U-235", "ZVpicts\\radio\\u235.bmp", 1e8, 7.04},
    {"hydrogen", "Th-232", "ZVpicts\\radio\\th232.bmp", 1e10, 1.41},
    {"Carbon", "K-40", "ZVpicts\\radio\\k40.bmp", 1e9, 1.248},
}};

struct RadioactiveDecay {
    static constexpr float kStepYears = 2e8f;    // one press of the smaller button
    static constexpr double kStartKg = 20;
    static constexpr int16_t kMaxSteps = 32767;  // the count stops here, never wraps
    static constexpr int kLastFrame = 50;        // the clips run from frame 0 to 50
    static constexpr double kPlotSteps = 100;    // the plot's x axis spans 100 steps

    double halfLife = halfLifeOf(0);  // years
    int16_t steps = 0;                // steps of 2 x 10^8 years since the isotope was chosen

    // Half-life in years of isotope i (0 to 3), a power of ten times its factor.
    static double halfLifeOf(int i);

    // A new sample of isotope i: no time gone, 20 kg.
    void choose(int i);
    // Adds n steps; the count stays at 32767 once there.
    void advance(int n);

    double elapsedYears() const;        // steps x 2 x 10^8, exact
    double remainingFraction() const;   // exp(-k t)
    double kilograms() const { return kStartKg * remainingFraction(); }

    // " 1 billion years", " .6 billion years": the sign-place number text of t / 10^9.
    QString elapsedText() const;
    // " 17.1 kg" (the text cut to five characters, not rounded); below 0.0999999 kg
    // the exponent form cut to its mantissa and exponent: " 8.43E-02 kg". Exactly at
    // 0.0999999 there is no new text: the label keeps the one it shows.
    static std::optional<QString> amountText(double kg);
    std::optional<QString> amountText() const { return amountText(kilograms()); }

    // Clip frame: the whole part of 50 x the fraction decayed (0 to 50).
    int frame() const;
    // Centre of the plot's dot: x in steps, y the fraction decayed (y grows downward,
    // so the dot stands at the remaining fraction above the bottom edge).
    double dotX() const { return steps; }
    double dotY() const { return 1 - remainingFraction(); }
};

} // namespace zv::reactions
