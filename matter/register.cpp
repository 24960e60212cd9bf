namespace zv::matter {
void registerGasWindows();
void registerPhaseWindows();
void registerWindows() {
    registerGasWindows();
    registerPhaseWindows();
}
} // namespace zv::matter
