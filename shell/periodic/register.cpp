namespace zv::periodic {
void registerFormulaWindows();
void registerTableWindows();
void registerWindows() {
    registerFormulaWindows();
    registerTableWindows();
}
} // namespace zv::periodic
