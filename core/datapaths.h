#pragma once
#include <QString>
#include <QStringList>
#include <span>

namespace zv {

// The folder holding ZVinst, dtxt, ZVpicts, orb, sybwmf and movies. Found beside the
// executable (the build copies it there), or in the install's share folder; the
// environment variable ZV_DATA_DIR overrides both (tests use it). Never the current directory.
QString dataRoot();
void setDataRoot(const QString& dir);  // for tests

// Resolves a data name as the windows write it ("dtxt\\atsym.dt", "ZVpicts\\Agg.bmp"):
// backslashes become slashes and every component is matched without regard to case.
// Returns the absolute path of the existing file, or an empty string when none exists.
QString dataPath(const QString& name);

// A file that dataPath() found, named as it lies in the data folder ("dtxt/atweight.dt"),
// as every message about a data file names it.
QString shownDataName(const QString& path);

// What a path is when links stand between it and any file, in the words of every message
// that meets such links (a data file's, a plotter save's): "a link in a loop of links that
// never reaches a file" when the path is itself a link whose links lead back round, "a path
// through links that lead round in a loop or too deep to follow" when a folder on its way
// is; empty when following its links ends, in a file or in nothing.
QString linkLoopFault(const QString& path);

// Why `path` is no file that can be read, in the words of every message about a file: "is
// missing" (a link to nothing too), "is a folder", "is not a regular file" (a named pipe, a
// device), or "is " and the linkLoopFault() of a path whose links lead round; empty for a
// regular file or a link that leads to one.
QString fileFault(const QString& path);

// Why a data name resolves to no file, as a message tells it. `shown` is the file as it
// lies in the data folder ("dtxt/atweight.dt" for "dtxt\\Atweight.dt": the spelling of the
// file that is shipped, else of the folders found and the rest as asked), `path` the
// absolute path looked at, `fault` what is wrong: "is missing" (a link to nothing too), "is
// a folder", "is not a regular file", "leaves the data folder", or "is " and the
// linkLoopFault() of a path whose links lead round.
struct DataFault {
    QString shown, path, fault;
};
// `names` are the names tried in turn for one file (an .wmf picture, then the .svg that
// stands for it): the fault of the first one that is there in some form or is shipped.
DataFault dataFault(const QStringList& names);
// "The <kind> "<shown>" <fault> (looked for <path>).", for a file that dataPath() did not find.
QString dataFaultText(const QString& kind, const QStringList& names);

// The files shipped in the data folder, as paths below it ("dtxt/atweight.dt").
std::span<const char* const> shippedDataFiles();

// Path of a file beside the running executable (the plotter program).
QString besideExecutable(const QString& fileName);

} // namespace zv
