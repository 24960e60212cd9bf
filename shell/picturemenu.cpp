#include "shell/picturemenu.h"
#include "platform/images.h"
#include "shell/shared.h"
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace zv::shell {

class MenuCanvas : public QWidget {
public:
    explicit MenuCanvas(PictureMenu* menu) : QWidget(menu->client()), m_menu(menu) {}
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!m_menu->m_art.isNull()) p.drawImage(0, 0, m_menu->m_art);
    }
    void mousePressEvent(QMouseEvent* e) override { m_pressed = m_menu->hitTest(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        int i = m_menu->hitTest(e->position().toPoint());
        int pressed = m_pressed;
        m_pressed = -1;
        if (i >= 0 && i == pressed && m_menu->isEnabled()) m_menu->menuselect_Click(i);
    }
private:
    PictureMenu* m_menu;
    int m_pressed = -1;
};

PictureMenu::PictureMenu(const QString& name, const QString& artName, double clientWidthTwips,
                         double designHeightTwips, std::span<const MenuChoice> choices)
    : Form(name), m_artName(artName), m_designHeight(designHeightTwips), m_wayBack(wayBack(choices)) {
    m_areas.reserve(choices.size());
    for (const MenuChoice& c : choices)
        m_areas.push_back({double(c.left), double(c.top), double(c.width), double(c.height), QString::fromLatin1(c.opens)});
    setWindowTitle(QString());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setClientSizeTwips(clientWidthTwips, designHeightTwips);
    m_canvas = new MenuCanvas(this);
    m_canvas->setObjectName(QStringLiteral("menuselect"));
}

void PictureMenu::Form_Load() {
    m_art = readPicture(m_artName);  // a missing picture stops the menu from opening, with a message
    setHeightTwips(m_designHeight);
    scaleform();
    m_canvas->setGeometry(client()->rect());
}

void PictureMenu::scaleform() {
    // Single precision, as the screen factors always were.
    const float fx = static_cast<float>(screenFactorX());
    const float fy = static_cast<float>(screenFactorY());
    setHeightTwips(static_cast<float>(heightTwips()) * fy);
    setWidthTwips(static_cast<float>(widthTwips()) * fx);
    for (MenuArea& a : m_areas) {
        a.left = static_cast<float>(a.left) * fx;
        a.top = static_cast<float>(a.top) * fy;
        a.width = static_cast<float>(a.width) * fx;
        a.height = static_cast<float>(a.height) * fy;
    }
    m_canvas->setGeometry(client()->rect());
}

int PictureMenu::hitTest(const QPoint& px) const {
    const double x = px.x() * horizontalTwipsPerPixel(), y = px.y() * verticalTwipsPerPixel();
    // The last matching area wins, as the topmost control would.
    for (int i = lastIndex(); i >= 0; --i) {
        const MenuArea& a = m_areas[i];
        if (x >= a.left && x < a.left + a.width && y >= a.top && y < a.top + a.height) return i;
    }
    return -1;
}

QPoint PictureMenu::areaCenter(int i) const {
    const MenuArea& a = m_areas.at(i);
    return {static_cast<int>((a.left + a.width / 2) / horizontalTwipsPerPixel()),
            static_cast<int>((a.top + a.height / 2) / verticalTwipsPerPixel())};
}

void PictureMenu::menuselect_Click(int Index) {
    if (Index == m_wayBack) backToMainMenu();
    else openTopic(Index);
}

void PictureMenu::openTopic(int Index) {
    if (Index < 0 || Index > lastIndex()) return;
    const QString& target = m_areas[Index].opens;
    if (target.isEmpty() || !Forms::has(target)) return;
    // Usable again only when that window is left; at once when it could not be created.
    openAndWait(this, target);
}

void PictureMenu::backToMainMenu() {
    Forms::show(QStringLiteral("Zelvarin"));
    unload();
}

void PictureMenu::Form_Unload(bool&) {
    // A tool this menu lent and that stays open goes back to the main menu, where this menu
    // went, and no longer waits on a menu that is gone.
    handOverLent(this, QString::fromLatin1(kMainMenu));
}

void PictureMenu::closeRequested() { backToMainMenu(); }

} // namespace zv::shell

#include "moc_picturemenu.cpp"
