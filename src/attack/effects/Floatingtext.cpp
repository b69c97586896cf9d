/*
 * Fills one of two labels and hides the other, and once the animation ends returns itself to
 * TextAdder's pool, shrunk to nothing.
 */
#include "attack/effects/Floatingtext.h"

#include "attack/effects/TextAdder.h"
#include "platform/ui/Text.h"

namespace zephrun {

void Floatingtext::setData(const std::string& messege, Color color, bool isNormal) {
    Text& shown = isNormal ? *picText : *normalText;
    shown.setText(messege);
    shown.color = color;
    picText->object().setActive(isNormal);
    normalText->setEnabled(!isNormal);
}

void Floatingtext::AnimComplete() {
    TextAdder::Instance().AddTextObjectBackToPool(*this);
    object().setScale(0);
}

}  // namespace zephrun
