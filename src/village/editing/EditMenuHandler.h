#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// The bar with the confirm, cancel and flip buttons, which slides in while an object is edited.
class EditMenuHandler : public Component {
public:
    /// Its anchored height when shown and when hidden.
    float endY = 0, startY = 0;
    Ref<Object> rect;
    Ref<Graphic> flipImage, cancelImage;

    void openEditMenu();
    void editConfirm();
    void editCancel();
    void editFlip();

protected:
    void onEnable() override { showEditMenu(); }

private:
    void showEditMenu();
    Routine hideEditMenu(bool isCancel);
    void slide(float y);

    /// The hiding after a confirmation, which a new edit interrupts.
    RoutineHandle closing;
};

}  // namespace zephrun
