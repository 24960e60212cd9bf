namespace zv::drills {
// Registers this subsystem's windows by name (its topic menu shows them by name).
void registerWindows() {}
} // namespace zv::drills
