namespace zv::periodic {
// Registers this group's windows by name; the menus show them by name.
void registerTableWindows() {}
} // namespace zv::periodic
