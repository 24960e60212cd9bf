#include "movie.h"
// Placeholder until the decoder lands: every clip reports that it cannot be shown.
#include "msgbox.h"
#include "picturebox.h"
#include <QTimer>

namespace zv {
MovieControl::MovieControl(QObject* parent) : QObject(parent) {}
MovieControl::~MovieControl() = default;
void MovieControl::setDisplay(PictureBox* box) { m_display = box; }
void MovieControl::setFileName(const QString& n) { m_name = n; }
void MovieControl::command(const QString&) {}
bool MovieControl::isPlaying() const { return false; }
const QImage& MovieControl::frame(int) const { static QImage none; return none; }
bool MovieControl::openPath(const QString&, QString*) { return false; }
void MovieControl::show(int) {}
void MovieControl::step() {}
} // namespace zv
