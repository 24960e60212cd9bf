#pragma once
// Where a generator lettered its pictures, for the pictures' own test (tools/picturecheck),
// which measures every text's painted ink against the colours round it in the pictures as
// they are committed. The list is a text file in the generator's own source folder (its
// build names it: ZV_LETTERING_LIST), rewritten by every run, one line a text:
//
//   picture <TAB> left <TAB> top <TAB> width <TAB> height <TAB> text
//
// the picture's path from the list's picture folder, and the box of the text's ink in the
// picture's pixels. The first line, "pictures <TAB> folder", names that folder from the data
// folder. The lines follow the drawing, so a run writes the same bytes.
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cmath>

namespace zvtools {

class Lettering {
public:
    // `folder`: where the pictures lie, from the data folder ("ZVpicts/menus").
    explicit Lettering(const QString& folder) : folder_(folder) {}

    // A text whose ink covers `ink` in the painter's own coordinates (its transform applied).
    void add(const QString& picture, const QPainter& p, const QRectF& ink, const QString& text) {
        add(picture, p.worldTransform().mapRect(ink), text);
    }
    // A text drawn with its baseline starting at `at` in `font`, in the painter's coordinates.
    void add(const QString& picture, const QPainter& p, const QFont& font, const QPointF& at, const QString& text) {
        add(picture, p, QFontMetricsF(font).tightBoundingRect(text).translated(at), text);
    }
    // A text whose ink covers `ink` in the picture's pixels.
    void add(const QString& picture, const QRectF& ink, const QString& text) {
        const int left = int(std::floor(ink.left())), top = int(std::floor(ink.top()));
        const int right = int(std::ceil(ink.right())), bottom = int(std::ceil(ink.bottom()));
        QString words = text;
        words.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines_ << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                      .arg(picture)
                      .arg(left)
                      .arg(top)
                      .arg(right - left)
                      .arg(bottom - top)
                      .arg(words);
    }

#ifdef ZV_LETTERING_LIST
    // Writes the list where the generator's build names it; false when it cannot.
    bool write() const { return write(QStringLiteral(ZV_LETTERING_LIST)); }
#endif
    // Writes the list to `path`; false when it cannot.
    bool write(const QString& path) const {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        QString all = QStringLiteral("pictures\t%1\n").arg(folder_);
        for (const QString& l : lines_) all += l + QLatin1Char('\n');
        return f.write(all.toUtf8()) >= 0;
    }

private:
    QString folder_;
    QStringList lines_;
};

} // namespace zvtools
