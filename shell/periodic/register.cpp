namespace zv::periodic {
// Registers the reference tools' windows by name (the menus show them by name).
void registerWindows() {}
} // namespace zv::periodic
