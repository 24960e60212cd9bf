#pragma once
// The structure picture window: one bitmap of a molecule under a heading. Only the
// acidity window puts a picture in it; the organic windows' exits close it.
#include "platform/form.h"
#include "platform/kit.h"

namespace zv::organic {

class molstruct : public FormT<molstruct> {
    Q_OBJECT
public:
    static constexpr const char* kName = "molstruct";
    molstruct();
    // Shows a picture by its program name; a missing one is reported and the old stays.
    bool showPicture(const QString& pictureName);

    Label* Label1;
    QLabel* molecular;
};

} // namespace zv::organic
