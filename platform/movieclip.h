#pragma once
// An open movie clip as the movie control sees it. The decoder behind it (FFmpeg) lives
// in a module of its own, libzvmovie.so beside the executable, loaded the first time a
// clip is opened: FFmpeg's hundred shared libraries would otherwise be loaded at every
// program start, which would more than double the time to the first window.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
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

// The module's entry point: opens a clip by real path, or returns nullptr and says why.
using OpenClipFn = Clip* (*)(const QString& file, QString* why);
inline constexpr const char* kOpenClipSymbol = "zv_open_clip";
inline constexpr const char* kModuleFile = "libzvmovie.so";

// The module keeps the compressed pictures of the clips read lately, each under its file's
// path and stamp (which file it is, its size, when it or its contents last changed), so that
// an opening of a file that has not changed since reads nothing. What decides it stands here,
// for tests to set.
struct StoreRules {
    // The time now, in ns since the epoch; the system's clock when empty.
    std::function<qint64()> now;
    // The step of a file's time stamps, in ns. A file written twice within one step may keep
    // one stamp, so a file changed less than a step ago is read but not kept. Stamps are taken
    // to a whole step, as a file system whose clock has that step gives them: two seconds,
    // the coarsest step of the file systems a clip may lie on (FAT's), is the same on all.
    qint64 stampStep = qint64(2) * 1000 * 1000 * 1000;
    // The most bytes the store holds, counted as the memory its pictures are held in. A clip
    // that needs more is read for its opening and not kept; else the clips used least lately
    // make way for it.
    qint64 bound = qint64(64) * 1024 * 1024;
    // Called once a file's bytes are read, before its stamp is taken again to see that it did
    // not change meanwhile: where tests change a file as another program might.
    std::function<void(const QString& file)> whileRead;
};
// What the store holds now: the bytes counted against its bound and the clips.
struct StoreHeld {
    qint64 bytes = 0;
    int clips = 0;
};
using StoreRulesFn = StoreRules* (*)();
using StoreHeldFn = void (*)(StoreHeld* out);
inline constexpr const char* kStoreRulesSymbol = "zv_clip_store_rules";
inline constexpr const char* kStoreHeldSymbol = "zv_clip_store_held";

// The module's store, through the module (loaded if it is not yet): its rules, null when the
// module cannot be loaded, and what it holds.
StoreRules* storeRules();
StoreHeld storeHeld();

} // namespace zv::movieclip
