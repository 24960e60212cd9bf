#pragma once
// Writes QImage frames as an MJPEG stream in an AVI file with FFmpeg's libraries.
#include <QImage>
#include <QString>
#include <memory>

class AviWriter {
public:
    AviWriter();
    ~AviWriter();
    // Every frame must have the given size. quality: 2 (best) .. 31.
    bool open(const QString& path, int width, int height, int fps, int quality = 3);
    bool write(const QImage& frame);
    bool close();  // flushes and writes the index; false when anything failed
    const QString& error() const { return m_error; }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    QString m_error;
};
