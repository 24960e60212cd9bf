namespace zv::reactions {
// Registers this folder's windows by name (the reactions topic menu shows them by name).
void registerEcell() {}
} // namespace zv::reactions
