namespace zv::bonding {
void registerMetalWindows();
void registerForceWindows();

// Registers this subsystem's windows by name (its topic menu shows them by name).
void registerWindows() {
    registerMetalWindows();
    registerForceWindows();
}
} // namespace zv::bonding
