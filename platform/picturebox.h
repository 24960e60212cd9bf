#pragma once
// A picture box used as a drawing surface and plot area: a retained image with a
// user scale (values at the inner left, top, right and bottom edges; y may grow either
// way), lines, boxes, circles and arcs (radius in x units), points, text at the current
// position, clear, an invert drawing mode, and block copies of pictures with raster
// operations (masks and sprites). The drawing survives covering and hiding.
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

class QPainter;

namespace zv {

enum class MarkShape;  // platform/plotmarks.h

class PictureBox : public QFrame {
    Q_OBJECT
public:
    enum class DrawMode { Copy, Invert, Xor };

    explicit PictureBox(QWidget* parent = nullptr, bool border = true);
    ~PictureBox() override;

    // While a Batch is open, the drawing calls share one painter (opening a painter costs
    // more than drawing a small circle) and the box repaints once, when the batch closes.
    // The pixels are the same as without it. Batches nest; the box outlives its batches.
    class Batch {
    public:
        explicit Batch(PictureBox& box);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    private:
        PictureBox& m_box;
    };

    // User scale: x at the inner left and right edges, y at the inner top and bottom.
    void setScale(double left, double top, double right, double bottom);
    void resetScale();  // twips from the top-left corner
    double leftX() const { return m_left; }
    double topY() const { return m_top; }
    double spanX() const { return m_right - m_left; }
    double spanY() const { return m_bottom - m_top; }

    void clear();  // erase the drawing (the background picture stays); keeps scale and colours
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, const QColor& c);
    void lineTo(double x, double y, const QColor& c);  // from the current position
    // Each line from p1 to p2 on the scale, drawn as line() draws one, with the picture's size
    // and the pen looked up once for them all: a series of a few thousand points is drawn
    // again at each step of a bar.
    void lines(std::span<const QLineF> onScale, const QColor& c);
    void box(double x1, double y1, double x2, double y2, const QColor& c, bool filled = false);
    void circle(double x, double y, double r, const QColor& c);
    // Arc from start to end angle (radians, counter-clockwise from 3 o'clock).
    void arc(double x, double y, double r, const QColor& c, double start, double end, double aspect = 1.0);
    void ellipse(double x, double y, double r, const QColor& c, double aspect);
    void point(double x, double y, const QColor& c);

    // How a copied picture block combines with what the box shows, bit by bit on red,
    // green and blue: Copy replaces it, And keeps only the bits set in both (a mask: white
    // keeps the drawing, black clears it), Xor flips the bits set in the picture (a sprite
    // on black: black leaves the drawing, colours land on the cleared place), Or sets them.
    enum class RasterOp { Copy, And, Xor, Or };
    // Copies a picture with its top left corner at the user point (x, y), at the picture's
    // own pixel size.
    void copyPicture(const QImage& src, double x, double y, RasterOp op = RasterOp::Copy);
    // Copies the block `from` of the picture (in its own pixels; an empty rectangle means the
    // whole picture) onto the user rectangle from (x, y) to (x + w, y + h), stretched to fit
    // (nearest pixel, never smoothed, so masks stay exact) and never flipped. The parts
    // outside the box are cut off.
    void copyPicture(const QImage& src, double x, double y, double w, double h, const QRect& from,
                     RasterOp op = RasterOp::Copy);
    void print(const QString& text);  // at (penX, penY); moves down one line
    void printAt(double x, double y, const QString& text);
    // Text turned a quarter counter-clockwise, reading upward (an axis title beside a
    // vertical axis): its turned line's top left corner at the user point (x, y). The
    // current position stays.
    void printUpward(double x, double y, const QString& text);
    double textWidth(const QString& text) const;   // user units
    double textHeight(const QString& text = QStringLiteral("X")) const;
    QColor colorAt(double x, double y) const;        // colour under a user point

    double penX = 0, penY = 0;
    QColor penColor = Qt::black;
    QColor fillColor = Qt::black;
    bool fillSolid = false;     // circles and boxes filled with fillColor
    int penWidth = 1;
    DrawMode drawMode = DrawMode::Copy;
    Qt::PenStyle penStyle = Qt::SolidLine;

    void setBackground(const QColor& c);  // also clears the picture
    QColor background() const { return m_back; }
    void setDrawFont(const QFont& f) { m_font = f; }
    QFont drawFont() const { return m_font; }
    // Background picture: shown under the drawing; clear() keeps it. A null image removes it.
    void setPicture(const QImage& img, bool autoSize = false);
    const QImage& picture() const { return m_picture; }
    const QImage& image() const { return m_image; }

    // A text printed on the drawing and still showing: its words, face and the pixel where
    // its line's top left corner stands (of the turned line for a text printed upward). Clearing forgets them; so does a filled box or a
    // copied picture that covers one, and printing the same text again in place in an
    // inverting mode (which erases it). Window tests read these to check that printed
    // texts stay inside the box and apart.
    struct PrintedText {
        QString text;
        QFont font;
        QPointF at;
        bool upward = false;
        QColor color = Qt::black;  // the ink it was printed in
    };
    const std::vector<PrintedText>& printedTexts() const { return m_printed; }

    // What the drawing since the last clear was drawn in, for window tests that check that
    // every curve and marker stands out from the box's back colour: the colours of lines,
    // boxes, circles, arcs and points drawn in the copying mode, and where each small circle
    // (a plotted marker, at most kMarkRadius pixels) stands, in the drawing's pixels.
    static constexpr double kMarkRadius = 8;
    struct Mark {
        QRectF area;  // the circle's box with its pen
        QColor color;
    };
    const std::vector<QRgb>& strokeColors() const { return m_strokeColors; }
    const std::vector<Mark>& marks() const { return m_marks; }

    // What makes the drawing a plot, kept so that the tests that walk every window find each
    // plot and measure it where the plot says its parts stand: the kit's marks (drawMark) and
    // ticks (kit::tickAcross, kit::tickUp) drawn since the last clear, the labels that number
    // its axes (placeUnder, placeBeside, placeNumberWithUnit, AxisLabel::placeNumbers), which
    // outlive a clear, and the points drawn pixel by pixel with point(), which are no kit marks.
    struct PlottedMark {
        double x = 0, y = 0;  // the point's values on the scale
        QPoint middle;        // the drawing pixel the marker's pixels stand round
        MarkShape shape{};    // as drawn: an edge triangle for a point beyond the scale
        QColor colour;
        bool alone = false;   // a value that stands alone on its plot (drawLoneMark)
    };
    struct AxisTick {
        double value = 0;
        Qt::Orientation axis = Qt::Horizontal;  // Horizontal: a tick of the horizontal axis, at a column
    };
    struct AxisNumbers {
        QPointer<const QWidget> label;          // a label, or a picture box the numbers are printed on
        std::vector<double> values;             // in the order the label's numbers read
        Qt::Orientation axis = Qt::Horizontal;  // Horizontal: numbers under (or over) the plot
        QStringList printed;                    // on a picture box: the text printed at each value
    };
    const std::vector<PlottedMark>& plottedMarks() const { return m_plottedMarks; }
    const std::vector<AxisTick>& ticks() const { return m_ticks; }
    // The labels that number the axes and still exist, each once, with its latest values.
    std::vector<AxisNumbers> axisNumbers() const;
    int dotsDrawn() const { return m_dots; }
    void notePlottedMark(const PlottedMark& m);
    void noteTick(double value, Qt::Orientation axis);
    // Placing a label's numbers at this box's values tells the box (a record, not a drawing);
    // so does each number printed at one of its values on a picture box (printUnder).
    void noteAxisNumbers(const QLabel* label, std::vector<double> values, Qt::Orientation axis) const;
    void notePrintedNumber(const PictureBox* on, const QString& text, double value) const;
    // Built as a plot (kit::plotArea), whatever it has drawn yet.
    void setPlot(bool plot) { m_plot = plot; }
    bool isPlotArea() const { return m_plot; }
    // A plot: built as one, or drawing marks or ticks, or numbered along an axis.
    bool drawsPlot() const;

    // Sets whole pixels of the drawing (its own pixel grid, the parts outside it cut off) in
    // one colour: the kit's marks and ticks, whose every pixel is decided in advance.
    void fillCells(const std::vector<QPoint>& cells, const QColor& c);

    QPointF toPixel(double x, double y) const;
    QPointF toUser(const QPointF& px) const;
    int innerWidth() const { return m_image.width(); }
    int innerHeight() const { return m_image.height(); }

signals:
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void clicked();
    void dblClick();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    // The painter of one drawing call on the retained image: the open batch's, set back to
    // the state of a new painter, or one of its own.
    class Canvas;
    void beginPen(QPainter& p, const QColor& c) const;
    // Ends the batch's painter before the image is replaced or changed other than through
    // it (a copy of the image taken meanwhile is a deep one); the next drawing call opens
    // it again.
    void pauseBatch() const;
    void changed();  // repaint now, or when the batch closes
    void forgetTextsUnder(const QRectF& covered);
    void noteStroke(const QColor& c);  // a colour drawn with, once each
    void draw(const QString& text, const QPointF& at, bool upward);  // one printed line, recorded
    void blend(const QImage& picture, const QRect& part, const QRectF& dest, RasterOp op);
    // Hidden widgets get their resize event late: every operation first fits the
    // retained image to the current inner size.
    void syncSize() const;
    double sx() const;
    double sy() const;
    mutable QImage m_image;
    QImage m_picture;
    QColor m_back = Qt::white;
    QFont m_font;
    mutable double m_left = 0, m_top = 0, m_right = 1, m_bottom = 1;
    bool m_userScale = false;
    bool m_pressed = false;
    int m_batchDepth = 0;
    bool m_batchChanged = false;
    mutable std::unique_ptr<QPainter> m_batchPainter;  // after m_image: ends before it goes
    std::vector<PrintedText> m_printed;
    std::vector<QRgb> m_strokeColors;
    std::vector<Mark> m_marks;
    std::vector<PlottedMark> m_plottedMarks;
    std::vector<AxisTick> m_ticks;
    mutable std::vector<AxisNumbers> m_axisNumbers;
    int m_dots = 0;
    bool m_plot = false;
};

} // namespace zv
