// The clear picture every drawing in code starts on.
#include "core/canvas.h"
#include <gtest/gtest.h>

namespace {

bool allClear(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != 0) return false;
    return true;
}

TEST(Canvas, ClearImageIsTransparentInTheFormatAsked) {
    const struct { QImage::Format format; } cases[] = {{QImage::Format_ARGB32_Premultiplied}, {QImage::Format_ARGB32}};
    for (const auto& c : cases) {
        const QImage img = zv::clearImage(QSize(5, 3), c.format);
        EXPECT_EQ(img.size(), QSize(5, 3));
        EXPECT_EQ(img.format(), c.format);
        EXPECT_TRUE(allClear(img)) << int(c.format);
    }
    EXPECT_EQ(zv::clearImage(QSize(2, 2)).format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(Canvas, TakeGivesWhatWasDrawnOnTheClearPicture) {
    zv::Canvas canvas(QSize(6, 4), QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPainter& p = canvas.painter();
    ASSERT_TRUE(p.isActive());
    EXPECT_TRUE(p.testRenderHint(QPainter::Antialiasing));
    EXPECT_TRUE(p.testRenderHint(QPainter::TextAntialiasing));
    p.fillRect(QRect(1, 1, 2, 2), QColor(200, 0, 0));
    const QImage img = canvas.take();
    EXPECT_FALSE(p.isActive());  // ended: the picture is whole
    EXPECT_EQ(img.size(), QSize(6, 4));
    EXPECT_EQ(img.pixelColor(1, 1), QColor(200, 0, 0));
    EXPECT_EQ(img.pixelColor(2, 2), QColor(200, 0, 0));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(5, 3)), 0);
}

TEST(Canvas, NoHintsAskedAddsNone) {
    zv::Canvas canvas(QSize(2, 2));
    EXPECT_FALSE(canvas.painter().testRenderHint(QPainter::Antialiasing));
}

} // namespace
