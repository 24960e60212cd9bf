#include "core/datapaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <sys/stat.h>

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

QString shownDataName(const QString& path) {
    const QString root = dataRoot() + '/';
    return path.startsWith(root) ? path.mid(root.size()) : path;
}

namespace {
// The shipped file a name stands for, compared without regard to case; empty when none.
QString shippedName(const QString& relative) {
    for (const char* f : shippedDataFiles())
        if (relative.compare(QLatin1String(f), Qt::CaseInsensitive) == 0) return QString::fromLatin1(f);
    return QString();
}

// Walks the name's parts through the data folder as dataPath() does. `spelled` is the
// name as far as it was found on disk, with the rest as asked; `found` tells whether
// every part was there (as anything: a file, a folder, a pipe).
struct Walk {
    QString spelled;
    bool found = true;
    bool leaves = false;
};
Walk walk(const QString& name) {
    Walk w;
    QStringList parts = QString(name).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    QString cur = dataRoot();
    QStringList spelled;
    for (const QString& part : parts) {
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) w.leaves = true;
        QString found;
        if (w.found && !w.leaves) {
            if (QFileInfo::exists(cur + '/' + part)) {
                found = part;
            } else {
                const QStringList entries = QDir(cur).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
                for (const QString& e : entries)
                    if (e.compare(part, Qt::CaseInsensitive) == 0) { found = e; break; }
            }
        }
        if (found.isEmpty()) w.found = false;
        else cur += '/' + found;
        spelled << (found.isEmpty() ? part : found);
    }
    if (spelled.isEmpty()) w.found = false;  // no name at all names no file
    w.spelled = spelled.join('/');
    return w;
}
} // namespace

QString linkLoopFault(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 || errno != ELOOP) return QString();
    // The system gives up on links that loop and on chains too long alike; which it is, is
    // found by following the path's own links until one comes round again.
    QSet<QString> seen;
    QString at = QFileInfo(path).absoluteFilePath();
    for (int step = 0; step < 1000; ++step) {
        const QFileInfo link(at);
        if (!link.isSymLink()) break;
        if (seen.contains(at)) return QStringLiteral("a link in a loop of links that never reaches a file");
        seen.insert(at);
        at = link.symLinkTarget();
    }
    return QStringLiteral("a path through links that lead round in a loop or too deep to follow");
}

QString fileFault(const QString& path) {
    // Links that lead round never reach a file, and the system's answers for them would
    // pass for a missing file: they are looked for first.
    if (const QString loop = linkLoopFault(path); !loop.isEmpty()) return QStringLiteral("is ") + loop;
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("is missing");
    if (info.isDir()) return QStringLiteral("is a folder");
    if (!info.isFile()) return QStringLiteral("is not a regular file");
    return QString();
}

DataFault dataFault(const QStringList& names) {
    DataFault first;
    for (const QString& name : names) {
        const Walk w = walk(name);
        DataFault f;
        const QString shipped = w.found ? QString() : shippedName(w.spelled);
        f.shown = shipped.isEmpty() ? w.spelled : shipped;
        f.path = dataRoot() + '/' + f.shown;
        const bool loops = !w.leaves && !linkLoopFault(f.path).isEmpty();
        if (w.leaves) f.fault = QStringLiteral("leaves the data folder");
        // Links that lead round (the file's own or a folder's on its way) never reach a file:
        // said in the words every message uses for them.
        else if (!w.found && !loops) f.fault = QStringLiteral("is missing");
        else f.fault = fileFault(f.path);
        // A file that dataPath() did not find and that is there now came while it looked.
        if (f.fault.isEmpty()) f.fault = QStringLiteral("is not a regular file");
        if (w.found || w.leaves || loops || !shipped.isEmpty()) return f;
        if (first.shown.isEmpty()) first = f;
    }
    return first;
}

QString dataFaultText(const QString& kind, const QStringList& names) {
    const DataFault f = dataFault(names);
    return QStringLiteral("The %1 \"%2\" %3 (looked for %4).").arg(kind, f.shown, f.fault, f.path);
}

QString besideExecutable(const QString& fileName) {
    return QCoreApplication::applicationDirPath() + '/' + fileName;
}

} // namespace zv
