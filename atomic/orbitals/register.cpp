namespace zv::atomic {
// Registers this group's windows by name; the menus show them by name.
void registerOrbitalWindows() {}
} // namespace zv::atomic
