#include "gasui.h"
#include "images.h"
#include <QEvent>
#include <QFocusEvent>
#include <QPixmap>
#include <QScrollBar>
#include <cmath>

namespace zv::matter::gasui {

QFont face(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void place(QWidget* w, QWidget* parent, double left, double top, double width, double height) {
    if (w->parentWidget() != parent) w->setParent(parent);
    placeInTwips(w, left, top, width, height);
}

Label* label(QWidget* parent, const QString& name, const QString& text, double left, double top, double width,
             double height, const QFont& f, Qt::Alignment align) {
    auto* l = new Label(text, parent);
    l->setObjectName(name);
    l->setFont(f);
    l->setAlignment(align);
    place(l, parent, left, top, width, height);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, double left, double top,
                    double width, double height) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(face());
    place(b, parent, left, top, width, height);
    return b;
}

OptionButton* option(QWidget* parent, const QString& name, const QString& text, double left, double top,
                     double width, double height) {
    auto* o = new OptionButton(text, parent);
    o->setObjectName(name);
    o->setFont(face());
    place(o, parent, left, top, width, height);
    return o;
}

ScrollBar* vbar(QWidget* parent, const QString& name, int top, int bottom, int smallStep, int largeStep, int value,
                double left, double topTwips, double width, double height) {
    auto* s = new ScrollBar(Qt::Vertical, parent);
    s->setObjectName(name);
    s->setRange(top, bottom);
    s->setSmallChange(smallStep);
    s->setLargeChange(largeStep);
    s->setValue(value);  // nothing is connected yet: no handler runs
    place(s, parent, left, topTwips, width, height);
    return s;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                 double width, double height) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setFont(face());
    place(g, parent, left, top, width, height);
    return g;
}

QLabel* image(QWidget* parent, const QString& name, double left, double top) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    place(l, parent, left, top, 15, 15);
    return l;
}

void showImage(QLabel* l, const QImage& img) {
    l->setPixmap(QPixmap::fromImage(img));
    l->resize(img.size());
}

void loadInto(QLabel* l, const QString& pictureName) { showImage(l, loadPicture(pictureName)); }

namespace {
class FocusWatch : public QObject {
public:
    FocusWatch(QObject* parent, std::function<void()> h) : QObject(parent), m_h(std::move(h)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason && m_h)
                m_h();
        }
        return QObject::eventFilter(o, e);
    }
private:
    std::function<void()> m_h;
};
} // namespace

void onLostFocus(ScrollBar* bar, std::function<void()> handler) {
    auto* w = new FocusWatch(bar, std::move(handler));
    bar->bar()->installEventFilter(w);
}

} // namespace zv::matter::gasui
