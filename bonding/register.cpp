namespace zv::bonding {
void registerMetalWindows();

// Registers this subsystem's windows by name (its topic menu shows them by name).
void registerWindows() {
    registerMetalWindows();
}
} // namespace zv::bonding
