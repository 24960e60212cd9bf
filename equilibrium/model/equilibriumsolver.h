#pragma once
// The equilibrium solver for one reaction a A + b B <=> c C + d D: from a starting
// mixture it finds the equilibrium concentrations for a constant K by bounding the
// extent with the species that runs out first and refining it in 60 passes, each of
// which either moves the mixture by the current step or halves the step. GUI-free:
// the approach windows here and the salt-pH window of the reactions topic call it.

namespace zv::equilibrium {

struct Mixture {
    double a = 1, b = 0, c = 1, d = 0;  // coefficients; 0 when a species takes no part
    double A = 0, B = 0, C = 0, D = 0;  // concentrations, mol/L
};

enum class Direction { None, Forward, Reverse };

struct SolveResult {
    Direction direction = Direction::None;
    double maxExtent = 0;  // mol/L of A (forward) or C (reverse) at the extent limit
};

// Numerator [C]^c [D]^d and denominator [A]^a [B]^b; a power with exponent 0 is 1,
// also of a zero concentration, so a species that takes no part counts as a factor 1.
double numerator(const Mixture& m);
double denominator(const Mixture& m);

// The direction a mixture runs for K: forward when Q < K, reverse when there is no
// reactant side (denominator 0) or Q > K, none when Q equals K exactly (already at
// equilibrium: the solver leaves such a mixture as it is).
Direction direction(const Mixture& m, float K);

// Largest extent of the run: 0.999999 of the limiting amount, so that the species that
// runs out first stays just above zero.
double extentLimit(const Mixture& m, Direction dir);

// The mixture moved by `extent` mol/L of A (forward) or of C (reverse).
Mixture advanced(const Mixture& m, Direction dir, double extent);

// Solves in place. Precondition: concentrations >= 0, K > 0, one side complete.
// K is single precision, widened for the comparisons; the reverse run compares with
// 1 / K computed from the single value.
SolveResult solveEquilibrium(Mixture& m, float K);
// The same run with K kept in double precision (a K made of double constants, such as
// Ka Kb / Kw of a salt, is not rounded to single first); the float forms call these.
Direction direction(const Mixture& m, double K);
SolveResult solveEquilibrium(Mixture& m, double K);

// Whether the 60 passes stay inside the extent limit: the quotient at the limit has
// passed K (for a reverse run the reverse quotient has passed 1 / K). A K beyond that
// (or infinite) would step past the species that runs out first and make it negative.
bool withinExtentLimit(const Mixture& m, float K);

} // namespace zv::equilibrium
