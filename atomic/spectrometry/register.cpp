namespace zv::atomic {
// Registers this group's windows by name; the menus show them by name.
void registerSpectrometryWindows() {}
} // namespace zv::atomic
