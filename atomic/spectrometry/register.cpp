#include "atomic/spectrometry/msdisc.h"
#include "atomic/spectrometry/msform.h"
#include "atomic/spectrometry/msisotopes.h"
#include "atomic/spectrometry/photoeff.h"
#include "atomic/spectrometry/spectrumform.h"

namespace zv::atomic {
// Registers this group's windows by name; the menus show them by name.
void registerSpectrometryWindows() {
    msform::registerForm(QStringLiteral("msform"));
    msdisc::registerForm(QStringLiteral("msdisc"));
    msisotopes::registerForm(QStringLiteral("msisotopes"));
    photoeff::registerForm(QStringLiteral("photoeff"));
    spectrumform::registerForm(QStringLiteral("spectrumform"));
}
} // namespace zv::atomic
