#pragma once
// The movie control: plays an AVI clip in a picture box. Opening a clip reads its
// compressed pictures and decodes only the first; any other frame is decoded, exactly,
// when it is shown or asked for, and the last few are kept. A file's pictures are read
// once: opened again unchanged, by this control or another, it is not read again. The command
// interface follows the one the windows were designed against: set the display, the
// file name and the time format, then send "Open", "Play" (From..To), "Stop", "Seek"
// (to To) and "Close". A clip that is missing or cannot be decoded leaves the picture
// blank and says so once in a message; every later command is then a harmless no-op.
#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <memory>

class QTimer;

namespace zv {

namespace movieclip { struct Clip; }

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

    bool isOpen() const { return m_clip != nullptr; }
    bool isPlaying() const;
    int length() const;                           // frames in the clip
    int position() const { return m_position; }  // frame on show
    // Frame n, decoded if it is not among the last few used; a null image outside the
    // clip or when its picture is damaged. The reference is only good until other
    // frames are asked for: copy the image (it is shared, not duplicated) to keep it.
    const QImage& frame(int n) const;
    int framesPerSecond() const { return m_fps; }
    // Pictures decoded since the clip was opened (how much work showing it has cost).
    int framesDecoded() const;
    // Whether opening the clip read its file, rather than take the pictures an earlier
    // opening of the same unchanged file had read.
    bool fileReadAtOpening() const;

    // Opens a file by real path (used by command("Open")); false on failure.
    bool openPath(const QString& path, QString* error = nullptr);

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
    QString m_shownName;  // the open clip as it lies in the data folder, as messages name it
    std::unique_ptr<movieclip::Clip> m_clip;  // the open clip; none when closed or failed
    int m_from = 0, m_to = 0, m_position = 0, m_fps = 15;
    bool m_reported = false;
    QTimer* m_timer = nullptr;
    int m_playEnd = 0;
    int m_playStep = 1;
    QString m_reportedName;                 // the clip whose failure was already reported
    QMetaObject::Connection m_displayGone;  // forgets a display that is destroyed first
};

} // namespace zv
