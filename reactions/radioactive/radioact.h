#pragma once
// Radioactive decay: the student picks one of four long-lived isotopes, starts with
// 20 kg of it and advances time by 200 million or a billion years. The window shows
// the time gone, the mass left, a dot plot of mass against time, and two clips (the
// parent nuclei and the inert products) seeked to the fraction decayed.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/movie.h"
#include "platform/picturebox.h"
#include "reactions/radioactive/model/radioactmodel.h"
#include "shell/topicwindow.h"
#include <QLabel>
#include <QPointF>
#include <array>
#include <vector>

namespace zv::reactions {

class radioact : public shell::TopicWindow<radioact> {
    Q_OBJECT
public:
    static constexpr const char* kName = "radioact";
    radioact();
    void Form_Load() override;

    void uranium_Click();
    void radon_Click();
    void hydrogen_Click();
    void Carbon_Click();
    void Command1_Click();
    void bigjump_Click();
    void cmdExit_Click();

    Label* Label9;
    OptionButton* uranium;
    OptionButton* radon;
    OptionButton* hydrogen;
    OptionButton* Carbon;
    QLabel* Image4;  // U-238
    QLabel* Image1;  // U-235
    QLabel* Image3;  // Th-232
    QLabel* Image2;  // K-40
    Label* Label5;
    CommandButton* bigjump;
    CommandButton* Command1;
    Label* Label4;
    Label* timegone;
    Label* Label8;
    Label* answer;
    PictureBox* Picture1;
    Label* Label12;
    Label* Label13;
    Label* Label11;
    Label* Label14;
    Label* Label15;
    Label* Label10;
    PictureBox* Picture3;  // the isotope clip
    Label* Label7;
    PictureBox* Picture2;  // the products clip
    Label* Label2;
    MovieControl* MMControl1;  // products, in Picture2
    MovieControl* MMControl2;  // isotope, in Picture3
    shell::ToolsMenu tools;

    RadioactiveDecay model;

private:
    void choose(int isotope);
    void drawAxes();  // the time and amount axes at their zeros
    void showdecay();
    // The decay's points since the isotope was chosen, (steps, fraction decayed) at each.
    std::vector<QPointF> m_decay;
    void openClip(MovieControl* mc, PictureBox* display, const QString& clip);
};

} // namespace zv::reactions
