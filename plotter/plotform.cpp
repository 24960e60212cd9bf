#include "plotter/plotform.h"
#include "platform/axisnumbers.h"
#include "platform/captions.h"
#include "platform/kit.h"
#include "platform/messages.h"
#include "core/numtext.h"
#include "plotter/xyin.h"
#include <QFontMetricsF>
#include <cmath>

namespace quindo {

plotform::plotform() {
    setWindowTitle(QStringLiteral("plotform"));
    const QFont f = zv::kit::face(QStringLiteral("MS Sans Serif"), 8.25, true);
    setFont(f);
    setClientSizeTwips(7440, 6015);
    // Drawing the graph must not take the focus from the data window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QWidget* c = client();

    pic = zv::kit::pictureBox(c, QStringLiteral("pic"), 0, 0, 7440, 6015, false);
    xcoor = zv::kit::label(c, QStringLiteral("xcoor"), QString(), 1470, 435, 1935, 255, f);
    ycoor = zv::kit::label(c, QStringLiteral("ycoor"), QString(), 3690, 435, 2295, 255, f);
    Label1 = zv::kit::label(c, QStringLiteral("Label1"), QString(), 1260, 5640, 585, 195, f);

    pic->setDrawFont(f);
    pic->setMouseTracking(true);
    // The coordinates stand over the drawing and let the mouse through to it.
    for (zv::Label* l : {xcoor, ycoor}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1->hide();
    connect(pic, &zv::PictureBox::mouseMove, this,
            [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); });
    // A press is where the mouse is too: the label of a double click goes where it was made,
    // even when no move came before it.
    connect(pic, &zv::PictureBox::mouseDown, this, [this](int, int, double x, double y) {
        lastX = x;
        lastY = y;
    });
    connect(pic, &zv::PictureBox::dblClick, this, [this] { Form_DblClick(); });
}

void plotform::setDrawSize(double points) {
    QFont f = pic->drawFont();
    f.setPointSizeF(points);
    pic->setDrawFont(f);
}

double plotform::labelWidth(const QString& text) const {
    const double px = QFontMetricsF(Label1->font()).horizontalAdvance(text);
    return px * std::fabs(pic->spanX()) / std::max(1, pic->innerWidth());
}

double plotform::outerWidthTwips() const { return frameGeometry().width() * zv::horizontalTwipsPerPixel(); }

void plotform::Form_MouseMove(int, int, double X, double Y) {
    lastX = X;
    lastY = Y;
    xyin* d = xyin::existing();
    if (!d) return;
    const double xmin = zv::leadingNumber(d->txtplotinfo[0]->text());
    const double ymin = zv::leadingNumber(d->txtplotinfo[2]->text());
    const double xs = zv::leadingNumber(d->xfholder->caption());
    const double ys = zv::leadingNumber(d->yfholder->caption());
    // Before a drawing has set the scales there is nothing to read off.
    if (!(xs != 0) || !(ys != 0) || !std::isfinite(xs) || !std::isfinite(ys)) {
        xcoor->setCaption(QString());
        ycoor->setCaption(QString());
        return;
    }
    const float x = static_cast<float>(xmin + (X - 900) / xs);
    const float y = static_cast<float>(ymin + (Y - 900) / ys);
    ycoor->setCaption(std::isfinite(y) ? QStringLiteral("y:") + zv::numText(y) : QString());
    xcoor->setCaption(std::isfinite(x) ? QStringLiteral("x:") + zv::numText(x) : QString());
}

void plotform::Form_DblClick() {
    pic->penX = lastX;
    pic->penY = lastY + 140;
    QString answer;
    zv::askText(QStringLiteral("Input Label"), QStringLiteral("QUINDO"), QString(), answer);
    if (answer.isEmpty()) return;
    // Inside the frame, clear of its lines and ticks, and off the markers, curves and other
    // labels where it can be moved clear of them; to the inner side of a click near an edge.
    const QRectF room = labelRoom.isEmpty() ? textRoom() : labelRoom;
    const QFont face = pic->drawFont();
    pic->setDrawFont(fittedWhole(face, answer, room.width() - 2));
    const QFontMetricsF fm(pic->drawFont());
    // The clear patch: the text's line and a pixel more each way right and down, as a
    // filled box reaches.
    const QSizeF patch(std::ceil(fm.horizontalAdvance(answer)) + 2, std::ceil(fm.height()) + 1);
    const QPointF top = labelPlace(room, patch, pic->toPixel(lastX, lastY + 140), ink);
    const QPointF user = pic->toUser(top);
    // On a clear patch of its own, so that no grid line runs through it.
    const QPointF far = pic->toUser(top + QPointF(patch.width() - 1, patch.height() - 1));
    pic->box(user.x(), user.y(), far.x(), far.y(), pic->background(), true);
    pic->printAt(user.x(), user.y(), answer);
    pic->setDrawFont(face);
    ink.boxes.push_back(QRectF(top, patch));
}

void plotform::clearDrawing() {
    pic->clear();
    ink = {};
    labelRoom = QRectF();
}

void plotform::clearReadout() {
    xcoor->setCaption(QString());
    ycoor->setCaption(QString());
}

QFont plotform::fittedWhole(const QFont& face, const QString& text, double width) {
    QFont f = zv::fittingFont(face, text, width);
    for (int i = 0; i < 60 && width > 0 && zv::widestLine(f, text) > width; ++i) f.setPointSizeF(f.pointSizeF() * 0.95);
    return f;
}

QRectF plotform::textRoom() const {
    const QPoint origin = pic->mapTo(this, pic->contentsRect().topLeft());
    return QRectF(zv::kEdgeMargin - origin.x(), zv::kEdgeMargin - origin.y(), width() - 2 * zv::kEdgeMargin,
                  height() - 2 * zv::kEdgeMargin);
}

} // namespace quindo

#include "moc_plotform.cpp"
