#pragma once
// Movies of the mass spectrometer: light, medium, heavy ions or a mixture of them
// flying through the magnetic field.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/movie.h"
#include "platform/picturebox.h"
#include "shell/openedwindow.h"
#include <QGroupBox>

namespace zv::atomic {

class msdisc : public shell::OpenedWindow<msdisc> {
    Q_OBJECT
public:
    static constexpr const char* kName = "msdisc";
    msdisc();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    void light_Click() { openClip(QStringLiteral("movies\\CFast.avi")); }
    void medium_Click() { openClip(QStringLiteral("movies\\Cmed.avi")); }
    void heavy_Click() { openClip(QStringLiteral("movies\\Cslow.avi")); }
    void mixture_Click() { openClip(QStringLiteral("movies\\CAll.avi")); }
    void Command1_Click();
    void Command2_Click();

    // The clip the movie control has open (its name as the program writes it).
    const QString& clip() const { return m_clip; }

    PictureBox* Picture1;
    QGroupBox* Frame1;
    OptionButton* light;
    OptionButton* medium;
    OptionButton* heavy;
    OptionButton* mixture;
    CommandButton* Command1;
    CommandButton* Command2;
    MovieControl* MMControl1;

private:
    void openClip(const QString& name);
    QString m_clip;
};

} // namespace zv::atomic
