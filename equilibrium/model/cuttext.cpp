#include "equilibrium/model/cuttext.h"

namespace zv::equilibrium {

QString cut(const QString& text) {
    if (text.contains(QLatin1Char('E'))) {
        if (text.size() <= 8) return text;  // the two halves would overlap
        return text.left(4) + text.right(4);
    }
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) return text.left(point + 2);
    return text;
}

} // namespace zv::equilibrium
