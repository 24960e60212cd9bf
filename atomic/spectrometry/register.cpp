#include "atomic/spectrometry/msdisc.h"
#include "atomic/spectrometry/msform.h"
#include "atomic/spectrometry/msisotopes.h"
#include "atomic/spectrometry/photoeff.h"
#include "atomic/spectrometry/spectrumform.h"

namespace zv::atomic {
// Registers this group's windows by name; the menus show them by name.
void registerSpectrometryWindows() {
    msform::registerForm();
    msdisc::registerForm();
    msisotopes::registerForm();
    photoeff::registerForm();
    spectrumform::registerForm();
}
} // namespace zv::atomic
