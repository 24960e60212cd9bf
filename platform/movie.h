#pragma once
// The movie control: plays an AVI clip in a picture box. The clip's frames are decoded
// when it is opened, so any frame can be shown at once and exactly. The command
// interface follows the one the windows were designed against: set the display, the
// file name and the time format, then send "Open", "Play" (From..To), "Stop", "Seek"
// (to To) and "Close". A clip that is missing or cannot be decoded leaves the picture
// blank and says so once in a message; every later command is then a harmless no-op.
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QSize>
#include <QString>
#include <vector>

class QTimer;

namespace zv {

class PictureBox;

class MovieControl : public QObject {
    Q_OBJECT
public:
    explicit MovieControl(QObject* parent = nullptr);
    ~MovieControl() override;

    void setDeviceType(const QString&) {}          // only AVI clips exist
    void setDisplay(PictureBox* box);               // the picture box that shows the clip
    void setFileName(const QString& programName);   // "movies\\piston.avi"
    void setTimeFormat(int) {}                      // positions are always frames
    void setFrom(int frame) { m_from = frame; }
    void setTo(int frame) { m_to = frame; }
    int from() const { return m_from; }
    int to() const { return m_to; }

    // "Open", "Close", "Play", "Stop", "Seek" (any case). Unknown commands do nothing.
    void command(const QString& cmd);

    bool isOpen() const { return m_open; }
    bool isPlaying() const;
    int length() const { return static_cast<int>(m_frames.size()); }  // frames in the clip
    int position() const { return m_position; }                       // frame on show
    const QImage& frame(int n) const;  // a null image outside the clip
    int framesPerSecond() const { return m_fps; }

    // Opens and decodes a file by real path (used by command("Open")); false on failure.
    bool openPath(const QString& path, QString* error = nullptr);

    // Decoded clips are kept for reuse (keyed by path, size and modification time)
    // so that a window opened again shows its clips at once. Benchmarks and tests
    // that measure or check the decoding itself empty the store first.
    static void clearClipCache();
    static void setClipCacheEnabled(bool on);

signals:
    void done();  // a play has reached its end frame

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportFailure(const QString& text);
    void closeClip();
    QImage fitted(int n);  // frame n fitted to the display's inner size
    void show(int n);
    void step();
    PictureBox* m_display = nullptr;
    QString m_name;
    std::vector<QImage> m_frames;
    int m_from = 0, m_to = 0, m_position = 0, m_fps = 15;
    bool m_open = false;
    bool m_reported = false;
    QTimer* m_timer = nullptr;
    int m_playEnd = 0;
    int m_playStep = 1;
    QString m_reportedName;                 // the clip whose failure was already reported
    QMetaObject::Connection m_displayGone;  // forgets a display that is destroyed first
    std::vector<QImage> m_fitted;           // frames fitted to the display, made on demand
    QSize m_fittedSize;
};

} // namespace zv
