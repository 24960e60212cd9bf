#include "core/canvas.h"

namespace zv {

QImage clearImage(QSize size, QImage::Format format) {
    QImage img(size, format);
    img.fill(Qt::transparent);
    return img;
}

Canvas::Canvas(QSize size, QPainter::RenderHints hints, QImage::Format format)
    : m_image(clearImage(size, format)), m_painter(&m_image) {
    m_painter.setRenderHints(hints);
}

QImage Canvas::take() {
    if (m_painter.isActive()) m_painter.end();
    return m_image;
}

} // namespace zv
