namespace zv::reactions {
void registerEcell();
void registerRates();
void registerLimiting();
void registerElectrolysis();
void registerSaltph();
void registerNetionic();
void registerRatemeasure();
void registerRadioactive();

// Registers this subsystem's windows by name (its topic menu shows them by name).
void registerWindows() {
    registerEcell();
    registerRates();
    registerLimiting();
    registerElectrolysis();
    registerSaltph();
    registerNetionic();
    registerRatemeasure();
    registerRadioactive();
}
} // namespace zv::reactions
