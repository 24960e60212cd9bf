#include "organic/organicpictures.h"
#include "core/fieldfile.h"
#include "platform/images.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include <QLabel>
#include <QWidget>

namespace zv::organic {

QString zvpict(const QString& name) { return QStringLiteral("ZVpicts\\") + name + QStringLiteral(".bmp"); }

namespace {
bool load(const QString& pictureName, QImage& img) {
    try {
        img = readPicture(pictureName);
        return true;
    } catch (const DataError& e) {
        showMessage(e.text);
    } catch (const std::exception& e) {
        showMessage(QString::fromUtf8(e.what()));
    }
    return false;
}

QPixmap loadPixmap(const QString& pictureName, PictureCache* cache) {
    if (cache) return cache->pixmap(pictureName);
    QImage img;
    return load(pictureName, img) ? QPixmap::fromImage(img) : QPixmap();
}
} // namespace

QImage PictureCache::image(const QString& pictureName) {
    const auto it = m_images.constFind(pictureName);
    if (it != m_images.constEnd()) return *it;
    QImage img;
    if (!load(pictureName, img)) return QImage();
    m_images.insert(pictureName, img);
    return img;
}

QPixmap PictureCache::pixmap(const QString& pictureName) {
    const auto it = m_pixmaps.constFind(pictureName);
    if (it != m_pixmaps.constEnd()) return *it;
    const QImage img = image(pictureName);
    if (img.isNull()) return QPixmap();
    QPixmap p = QPixmap::fromImage(img);
    m_pixmaps.insert(pictureName, p);
    return p;
}

QPixmap PictureCache::pixmap(const QString& pictureName, const QSize& size) {
    const QString key = pictureName + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height());
    const auto it = m_pixmaps.constFind(key);
    if (it != m_pixmaps.constEnd()) return *it;
    QPixmap p = pixmap(pictureName);
    if (p.isNull()) return p;
    if (p.size() != size) p = p.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_pixmaps.insert(key, p);
    return p;
}

bool showPictureIn(QLabel* image, const QString& pictureName, PictureCache* cache) {
    const QPixmap p = loadPixmap(pictureName, cache);
    if (p.isNull()) return false;
    image->setPixmap(p);
    image->resize(p.size());
    return true;
}

bool stretchPictureIn(QLabel* image, const QString& pictureName, PictureCache* cache) {
    if (cache) {
        // Scaled once to the control's inside, so the label has nothing left to scale.
        const QPixmap p = cache->pixmap(pictureName, image->contentsRect().size());
        if (p.isNull()) return false;
        image->setScaledContents(true);
        image->setPixmap(p);
        return true;
    }
    const QPixmap p = loadPixmap(pictureName, nullptr);
    if (p.isNull()) return false;
    image->setScaledContents(true);
    image->setPixmap(p);
    return true;
}

QColor paintedBehind(QWidget* control) {
    QWidget* parent = control->parentWidget();
    const QRect r = control->geometry();
    QImage img(r.size(), QImage::Format_ARGB32);
    img.fill(parent->palette().color(parent->backgroundRole()));
    parent->render(&img, QPoint(), QRegion(r), QWidget::DrawWindowBackground);
    QHash<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++counts[img.pixel(x, y)];
    QRgb best = img.pixel(0, 0);
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor(best);
}

bool pictureInto(PictureBox* box, const QString& pictureName, PictureCache* cache) {
    QImage img;
    if (cache) img = cache->image(pictureName);
    else load(pictureName, img);
    if (img.isNull()) return false;
    box->setPicture(img);
    return true;
}

} // namespace zv::organic
