#include "matter/gases/model/kelvinmodel.h"
#include "core/numtext.h"

namespace zv::matter {

double KelvinModel::kelvin(int celsius) { return celsius + 273.15; }
QString KelvinModel::kelvinText(int celsius) { return plainText(kelvin(celsius)); }

} // namespace zv::matter
