#pragma once
namespace zv {
// Registers every window of the teaching program by name: the menus, the benchmark
// and the snapshot tool find windows through this registry.
void registerAllWindows();
// Font names of the designed windows mapped to the fonts the system has.
void installFontSubstitutions();
} // namespace zv
