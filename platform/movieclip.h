#pragma once
// An open movie clip as the movie control sees it. The decoder behind it (FFmpeg) lives
// in a module of its own, libzvmovie.so beside the executable, loaded the first time a
// clip is opened: FFmpeg's hundred shared libraries would otherwise be loaded at every
// program start, which would more than double the time to the first window.
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace zv::movieclip {

struct Clip {
    virtual ~Clip() = default;
    // Frame n, decoded now if it is not held; a null image when it cannot be decoded.
    virtual const QImage& get(int n) = 0;

    QString path;
    int fps = 15;
    int width = 0, height = 0;
    int decoded = 0;              // frames decoded so far (for tests)
    bool readNow = true;          // its file was read at this opening, not shared with an earlier one
    std::vector<QImage> frames;   // one per frame: decoded, or null until needed
    std::vector<QImage> fitted;   // frames fitted to the display, dropped with them
    QSize fittedSize;
    void forgetFitted() {
        fitted.assign(fitted.size(), QImage());
        fittedSize = QSize();
    }
};

// The module's one entry point: opens a clip by real path, or returns nullptr and says why.
using OpenClipFn = Clip* (*)(const QString& file, QString* why);
inline constexpr const char* kOpenClipSymbol = "zv_open_clip";
inline constexpr const char* kModuleFile = "libzvmovie.so";

} // namespace zv::movieclip
