#include "core/datapaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zv {
namespace {
QString& overrideRoot() { static QString r; return r; }

QString findRoot() {
    QByteArray env = qgetenv("ZV_DATA_DIR");
    if (!env.isEmpty()) return QDir(QString::fromLocal8Bit(env)).absolutePath();
    QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!exeDir.isEmpty()) {
        QDir beside(exeDir + "/data");
        if (beside.exists()) return beside.absolutePath();
        QDir share(exeDir + "/../share/zelvarin6/data");
        if (share.exists()) return share.absolutePath();
    }
    return exeDir + "/data";
}
} // namespace

QString dataRoot() {
    if (!overrideRoot().isEmpty()) return overrideRoot();
    static QString root = findRoot();
    return root;
}

void setDataRoot(const QString& dir) { overrideRoot() = dir; }

QString dataPath(const QString& name) {
    QString rel = QString(name).replace('\\', '/');
    QStringList parts = rel.split('/', Qt::SkipEmptyParts);
    QString cur = dataRoot();
    for (const QString& part : parts) {
        if (part == "." ) continue;
        if (part == "..") return QString();  // data names never leave the data folder
        QString exact = cur + '/' + part;
        if (QFileInfo::exists(exact)) { cur = exact; continue; }
        QDir d(cur);
        const QStringList entries = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString found;
        for (const QString& e : entries)
            if (e.compare(part, Qt::CaseInsensitive) == 0) { found = e; break; }
        if (found.isEmpty()) return QString();
        cur += '/' + found;
    }
    return QFileInfo(cur).isFile() ? cur : QString();
}

QString dataPathForMessage(const QString& name) {
    return dataRoot() + '/' + QString(name).replace('\\', '/');
}

QString besideExecutable(const QString& fileName) {
    return QCoreApplication::applicationDirPath() + '/' + fileName;
}

} // namespace zv
