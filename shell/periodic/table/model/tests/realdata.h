#pragma once
// The element tables the program ships, loaded once for all the model tests.
#include "shell/periodic/table/model/tablemodel.h"

namespace table_tests {
inline const zv::periodic::ElementData& realData() {
    static const zv::periodic::ElementData d = zv::periodic::ElementData::load();
    return d;
}
} // namespace table_tests
