#pragma once
// A clear picture to draw on: every pixel transparent, so that what is drawn stands on
// whatever lies beneath it. The pictures drawn in code (the windows' small figures, an
// equation picture rendered, the generators' artwork) all start so.
#include <QImage>
#include <QPainter>
#include <QSize>

namespace zv {

// A picture of `size` pixels, every one transparent.
QImage clearImage(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// A clear picture and a painter on it with the render hints asked for (smooth edges,
// smooth letters); take() ends the painting and gives the picture.
class Canvas {
public:
    explicit Canvas(QSize size, QPainter::RenderHints hints = {},
                    QImage::Format format = QImage::Format_ARGB32_Premultiplied);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& painter() { return m_painter; }
    QImage take();

private:
    QImage m_image;
    QPainter m_painter;
};

} // namespace zv
