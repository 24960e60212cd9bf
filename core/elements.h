#pragma once
// Element tables: sequential field files in dtxt whose k-th item belongs to the element
// with atomic number k. Each reader keeps its own copy in arrays indexed by atomic
// number; entries no item fills stay empty text or 0. Throws DataError naming the file.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace zv::shell {

// `count` items read into entries 1..count of an array with room for 0..arraySize.
std::vector<QString> readTextTable(const QString& file, int count, int arraySize);
std::vector<float> readSingleTable(const QString& file, int count, int arraySize);
std::vector<int16_t> readIntegerTable(const QString& file, int count, int arraySize);
std::vector<QVariant> readValueTable(const QString& file, int count, int arraySize);

constexpr float kNotAvailable = -10.0f;  // marks a value that is not known

} // namespace zv::shell
