namespace zv::matter {
// Registers this group's windows by name; the menus show them by name.
void registerGasWindows() {}
} // namespace zv::matter
