#include "platform/movie.h"
// The movie control: the commands, the play timer and the display. The frames come
// from the decoder module (see movieclip.h), loaded the first time a clip is opened.
#include "core/datapaths.h"
#include "platform/movieclip.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace zv {
namespace {

// The decoder module, loaded once: its entry points, or why it could not be loaded.
struct DecoderModule {
    movieclip::OpenClipFn open = nullptr;
    movieclip::StoreRulesFn rules = nullptr;
    movieclip::StoreHeldFn held = nullptr;
    QString error;
};
const DecoderModule& decoderModule() {
    static const DecoderModule module = [] {
        DecoderModule m;
        // By absolute path beside the executable: never the search path or the current directory.
        QLibrary lib(QCoreApplication::applicationDirPath() + '/' + QLatin1String(movieclip::kModuleFile));
        if (lib.load()) {
            m.open = reinterpret_cast<movieclip::OpenClipFn>(lib.resolve(movieclip::kOpenClipSymbol));
            m.rules = reinterpret_cast<movieclip::StoreRulesFn>(lib.resolve(movieclip::kStoreRulesSymbol));
            m.held = reinterpret_cast<movieclip::StoreHeldFn>(lib.resolve(movieclip::kStoreHeldSymbol));
        }
        if (!m.open) m.error = QStringLiteral("the movie decoder cannot be loaded: ") + lib.errorString();
        return m;
    }();
    return module;
}

// The decoder module's clip opener; null, and why, when the module cannot be loaded.
movieclip::OpenClipFn openClipFunction(QString* why) {
    const DecoderModule& m = decoderModule();
    if (!m.open && why) *why = m.error;
    return m.open;
}

} // namespace

movieclip::StoreRules* movieclip::storeRules() {
    const DecoderModule& m = decoderModule();
    return m.rules ? m.rules() : nullptr;
}

movieclip::StoreHeld movieclip::storeHeld() {
    const DecoderModule& m = decoderModule();
    StoreHeld held;
    if (m.held) m.held(&held);
    return held;
}

MovieControl::MovieControl(QObject* parent) : QObject(parent) {
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &MovieControl::step);
}

MovieControl::~MovieControl() {
    if (m_display) m_display->removeEventFilter(this);
}

void MovieControl::setDisplay(PictureBox* box) {
    if (box == m_display) return;
    if (m_display) {
        m_display->removeEventFilter(this);
        disconnect(m_displayGone);
    }
    m_display = box;
    if (m_clip) m_clip->forgetFitted();
    if (m_display) {
        m_display->installEventFilter(this);
        m_displayGone = connect(m_display, &QObject::destroyed, this, [this] {
            m_display = nullptr;
            if (m_clip) m_clip->forgetFitted();
        });
        if (m_clip) show(m_position);
    }
}

void MovieControl::setFileName(const QString& n) { m_name = n; }

bool MovieControl::isPlaying() const { return m_timer && m_timer->isActive(); }

int MovieControl::length() const { return m_clip ? int(m_clip->frames.size()) : 0; }

int MovieControl::framesDecoded() const { return m_clip ? m_clip->decoded : 0; }

bool MovieControl::fileReadAtOpening() const { return m_clip && m_clip->readNow; }

const QImage& MovieControl::frame(int n) const {
    static const QImage none;
    if (n < 0 || n >= length()) return none;
    return m_clip->get(n);
}

void MovieControl::closeClip() {
    m_timer->stop();
    m_clip.reset();
    m_position = 0;
}

bool MovieControl::openPath(const QString& path, QString* error) {
    closeClip();
    // Only a regular file is opened (a named pipe would wait for a writer that may never
    // come), and what else the path is, is said in the words every message about a file uses.
    if (const QString fault = fileFault(path); !fault.isEmpty()) {
        if (error) *error = QStringLiteral("the file ") + fault;
        return false;
    }
    const QFileInfo fi(path);
    // A clip that is there but cannot be opened (no permission to read it) is said to be so,
    // with the system's reason, before the decoder is loaded: the decoder could only call it
    // no clip at all. The decoder reads it, and says so of a file that fails as it is read.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("the file cannot be read: %1").arg(file.errorString());
        return false;
    }
    file.close();
    QString why;
    movieclip::OpenClipFn open = openClipFunction(&why);
    std::unique_ptr<movieclip::Clip> clip(open ? open(fi.absoluteFilePath(), &why) : nullptr);
    if (!clip) {
        if (error) *error = why;
        return false;
    }
    m_fps = clip->fps;
    m_clip = std::move(clip);
    return true;
}

void MovieControl::reportFailure(const QString& text) {
    if (m_display) m_display->setPicture(QImage());
    if (m_reported && m_reportedName.compare(m_name, Qt::CaseInsensitive) == 0) return;
    m_reported = true;
    m_reportedName = m_name;
    showMessage(text, MessageButtons::Ok, MessageIcon::Warning);
}

void MovieControl::command(const QString& cmd) {
    const QString c = cmd.trimmed().toLower();
    if (c == QLatin1String("close")) {
        bool wasOpen = isOpen();
        closeClip();
        if (wasOpen && m_display) m_display->setPicture(QImage());
        return;
    }
    if (c == QLatin1String("open")) {
        QString path = m_name.isEmpty() ? QString() : dataPath(m_name);
        QString why;
        if (path.isEmpty()) {
            closeClip();
            const DataFault f = dataFault({m_name});
            reportFailure(QStringLiteral("The movie clip %1 cannot be shown: the file %2 %3.")
                              .arg(m_name.isEmpty() ? QStringLiteral("(no name)") : f.shown, f.path, f.fault));
            return;
        }
        // Named as it lies in the data folder ("movies/piston.avi"), in every message about it.
        m_shownName = shownDataName(path);
        if (!openPath(path, &why)) {
            reportFailure(QStringLiteral("The movie clip %1 cannot be shown: %2 (%3).").arg(m_shownName, why, path));
            return;
        }
        show(0);
        return;
    }
    if (!isOpen()) return;  // a clip that failed to open: every later command is harmless
    const int last = length() - 1;
    if (c == QLatin1String("play")) {
        int a = std::clamp(m_from, 0, last), b = std::clamp(m_to, 0, last);
        m_playEnd = b;
        m_playStep = b >= a ? 1 : -1;
        show(a);
        if (isOpen()) m_timer->start(std::max(1, 1000 / std::max(1, m_fps)));
    } else if (c == QLatin1String("stop")) {
        m_timer->stop();
    } else if (c == QLatin1String("seek")) {
        m_timer->stop();
        show(std::clamp(m_to, 0, last));
    }
}

void MovieControl::step() {
    if (!isOpen()) {
        m_timer->stop();
        return;
    }
    if (m_position == m_playEnd) {
        // The last frame of the range has had its time on screen: the play is over.
        m_timer->stop();
        emit done();
        return;
    }
    show(m_position + m_playStep);
}

QImage MovieControl::fitted(int n) {
    movieclip::Clip& c = *m_clip;
    const QImage& src = c.get(n);
    QSize box = m_display->contentsRect().size();
    if (src.isNull() || box.isEmpty() || src.size() == box) return src;
    if (box != c.fittedSize) {
        c.fitted.assign(c.fitted.size(), QImage());
        c.fittedSize = box;
    }
    QImage& out = c.fitted[size_t(n)];
    if (!out.isNull()) return out;
    QSize d = src.size() - box;
    if (d.width() >= 0 && d.height() >= 0 && d.width() <= 4 && d.height() <= 4) {
        // Only the box's own border is in the way: crop the clip's margin rather than
        // blur the whole picture by a tiny scale.
        // The cut-out reads the frame's own pixels; it holds the frame while it lives.
        const uchar* first = src.constBits() + qsizetype(d.height() / 2) * src.bytesPerLine() + (d.width() / 2) * 4;
        out = QImage(first, box.width(), box.height(), src.bytesPerLine(), QImage::Format_RGB32,
                     [](void* keep) { delete static_cast<QImage*>(keep); }, new QImage(src));
        return out;
    }
    QImage scaled = src.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out = QImage(box, QImage::Format_RGB32);
    // Fill the spare strip with the clip's own edge colour so the picture looks whole.
    out.fill(src.pixel(0, 0));
    QPainter p(&out);
    p.drawImage((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled);
    p.end();
    return out;
}

void MovieControl::show(int n) {
    if (!m_clip || n < 0 || n >= length()) return;
    if (!m_display) {
        m_position = n;  // decoded when it is shown or asked for
        return;
    }
    QImage pic = fitted(n);
    if (pic.isNull()) {
        // A picture the opening check could not see was damaged.
        const QString path = m_clip->path;
        closeClip();
        reportFailure(QStringLiteral("The movie clip %1 cannot be shown: the file is damaged (%2).").arg(m_shownName, path));
        return;
    }
    m_position = n;
    m_display->setPicture(pic);  // schedules the box's repaint
}

bool MovieControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_display && event->type() == QEvent::Resize && m_clip) {
        // The box's new size needs frames fitted afresh.
        if (m_display->contentsRect().size() != m_display->picture().size()) show(m_position);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zv

#include "moc_movie.cpp"
