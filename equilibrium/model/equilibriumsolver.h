#pragma once
// The equilibrium solver for one reaction a A + b B <=> c C + d D: from a starting
// mixture it finds the equilibrium concentrations for a constant K by bounding the
// extent with the species that runs out first and refining it in 60 passes, each of
// which either moves the mixture by the current step or halves the step. The passes go
// on after those 60 until the step is too small to move any concentration: 60 halvings
// resolve the extent only to about a 10^-18th of its limit, and a species that K keeps
// at a trace (10^-22 mol/L of ML4 for K = 1e-12) would be left at 0 or at a multiple of
// that resolution. GUI-free: the approach windows here and the salt-pH window of the
// reactions topic call it.

namespace zv::equilibrium {

struct Mixture {
    double a = 1, b = 0, c = 1, d = 0;  // coefficients; 0 when a species takes no part
    double A = 0, B = 0, C = 0, D = 0;  // concentrations, mol/L
};

enum class Direction { None, Forward, Reverse };

struct SolveResult {
    Direction direction = Direction::None;
    double maxExtent = 0;  // mol/L of A (forward) or C (reverse) at the extent limit
    int passes = 0;        // trials made: 60, and those that refined the run after them
};

// The first passes, which set the run's course, and the most a run makes in all: each
// refining pass either halves the step or is the one move the last halving leaves room
// for, and some 1100 halvings take any step below the smallest double.
constexpr int kPasses = 60;
constexpr int kMostPasses = 2400;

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
// 1 / K computed from the single value. After the 60 passes the same passes go on, until
// a step moves no concentration (at most kMostPasses in all), when a refused trial has
// bounded the equilibrium from above and no concentration went below 0: every
// concentration, the smallest too, then holds many more digits of the equilibrium than a
// window shows, and the quotient still lies on the starting side of K. Each mixture is
// the starting one moved by one extent, so the amounts stay balanced by the coefficients.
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
