#pragma once
namespace zv {
// Registers every window of the teaching program by name: the menus, the benchmark
// and the snapshot tool find windows through this registry.
void registerAllWindows();
} // namespace zv
