#include "core/elements.h"
#include "core/fieldfile.h"

namespace zv::shell {
namespace {
template <class T, class F>
std::vector<T> readTable(const QString& file, int count, int arraySize, F read) {
    std::vector<T> v(static_cast<size_t>(std::max(arraySize, count) + 1));
    FieldFile f = FieldFile::openData(QStringLiteral("dtxt\\") + file);
    for (int k = 1; k <= count; ++k) v[k] = read(f);
    return v;
}
} // namespace

std::vector<QString> readTextTable(const QString& file, int count, int arraySize) {
    return readTable<QString>(file, count, arraySize, [](FieldFile& f) { return f.readText(); });
}
std::vector<float> readSingleTable(const QString& file, int count, int arraySize) {
    return readTable<float>(file, count, arraySize, [](FieldFile& f) { return f.readSingle(); });
}
std::vector<int16_t> readIntegerTable(const QString& file, int count, int arraySize) {
    return readTable<int16_t>(file, count, arraySize, [](FieldFile& f) { return f.readInteger(); });
}
std::vector<QVariant> readValueTable(const QString& file, int count, int arraySize) {
    return readTable<QVariant>(file, count, arraySize, [](FieldFile& f) { return f.readValue(); });
}

} // namespace zv::shell
