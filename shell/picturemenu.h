#pragma once
// The picture menu every menu window shares: one picture with the words of each choice,
// transparent click areas laid over them, and scaleform() fitting the designed twips
// geometry to the screen so that the areas stay over the same pixels of the picture.
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/menuareas.h"
#include <QImage>
#include <QString>
#include <span>
#include <vector>

namespace zv::shell {

struct MenuArea {
    double left, top, width, height;  // designed twips, scaled by scaleform()
    QString opens;                     // window name; empty for the menu's own special choices
};

class MenuCanvas;

class PictureMenu : public Form {
    Q_OBJECT
public:
    // The choices come from the menus' one table (shell/menuareas.h), which the menu art
    // is drawn from too.
    PictureMenu(const QString& name, const QString& artName, double clientWidthTwips, double designHeightTwips,
                std::span<const MenuChoice> choices);

    void Form_Load() override;  // sets the height and calls scaleform()
    void Form_Unload(bool& cancel) override;
    void scaleform();
    virtual void menuselect_Click(int Index);

    int lastIndex() const { return static_cast<int>(m_areas.size()) - 1; }
    // The row that goes back to the main menu (the table's row opening it), or -1.
    int wayBackIndex() const { return m_wayBack; }
    const MenuArea& menuselect(int i) const { return m_areas.at(i); }
    // The area under a client-area pixel, or -1.
    int hitTest(const QPoint& px) const;
    // The centre of an area in client pixels (for tests and the snapshot tool).
    QPoint areaCenter(int i) const;
    const QImage& art() const { return m_art; }

protected:
    // The topic menus' common action: the chosen window opened, the menu disabled under it
    // and waiting for it (openAndWait).
    // A choice whose window is not part of this build does nothing.
    void openTopic(int Index);
    // The way back of a topic menu: show the main menu, destroy this menu.
    void backToMainMenu();
    void closeRequested() override;   // the window manager's close acts like the way back

private:
    friend class MenuCanvas;
    QString m_artName;
    double m_designHeight;
    int m_wayBack;
    std::vector<MenuArea> m_areas;
    QImage m_art;
    MenuCanvas* m_canvas = nullptr;
};

// Topic menus: the matter, atomic, bonding, equilibrium, reactions, thermochemistry,
// organic and drills menus, and the tools menu.
class tools;
void registerShellWindows();

} // namespace zv::shell
