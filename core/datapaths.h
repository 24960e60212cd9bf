#pragma once
#include <QString>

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

// The absolute path a name would have, whether or not it exists (for messages).
QString dataPathForMessage(const QString& name);

// Path of a file beside the running executable (the plotter program).
QString besideExecutable(const QString& fileName);

} // namespace zv
