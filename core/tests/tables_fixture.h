#pragma once
// The program's own symbol and weight tables, read once for all the parser's tests.
#include "core/elements.h"
#include <QString>
#include <vector>

namespace formula_tests {
struct Tables {
    std::vector<QString> symbols = zv::shell::readTextTable(QStringLiteral("atsym.dt"), 106, 106);
    std::vector<float> weights = zv::shell::readSingleTable(QStringLiteral("atweight.dt"), 104, 106);
};
inline const Tables& tables() {
    static const Tables t;
    return t;
}
} // namespace formula_tests
