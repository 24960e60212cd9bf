namespace zv::equilibrium {
void registerEquilibriumWindows();
// Registers this subsystem's windows by name (its topic menu shows them by name).
void registerWindows() { registerEquilibriumWindows(); }
} // namespace zv::equilibrium
