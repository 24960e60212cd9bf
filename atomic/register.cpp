namespace zv::atomic {
void registerSpectrometryWindows();
void registerOrbitalWindows();
void registerWindows() {
    registerSpectrometryWindows();
    registerOrbitalWindows();
}
} // namespace zv::atomic
