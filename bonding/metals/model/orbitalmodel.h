#pragma once
// Crystal-field splitting of an octahedral complex: as the metal-ligand interaction
// grows, the six sigma-bonding MOs (ligand-based) fall and the two sigma* levels
// (metal-based, the eg pair) rise; the three nonbonding t2g levels stay where the
// metal d levels were. The gap between t2g and eg is the splitting.
namespace zv::bonding {

// Twips of the moving parts for a scroll value v (500 weak to 0 strong).
struct SplittingLayout {
    int antibondingTop;   // top of the sigma* pair: v
    int bondingTop;       // top of the bonding set: 2600 - v
    int antibondingLineY; // start of the line from the sigma* pair to the metal levels: v + 130
    int bondingLineY;     // end of the line from the ligand levels to the bonding set: 2600 - v
};

inline SplittingLayout splittingLayout(int v) { return {v, 2600 - v, v + 130, 2600 - v}; }

} // namespace zv::bonding
