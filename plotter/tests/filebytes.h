#pragma once
// The whole of a file as bytes, and a file written from bytes: what the file tests compare.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace quindo::test {
inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline bool writeAll(const QString& path, const QByteArray& b) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}
} // namespace quindo::test
