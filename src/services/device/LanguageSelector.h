#pragma once

#include "core/base/Runtime.h"
#include "services/device/LanguageSelected.h"

namespace zephrun {

/// One row of the language panel.
struct LANGUAGE_OPTIONS {
    Ref<Image> optionBg;
    Ref<Text> langauge;
    LanguageSelected langaugeType = LanguageSelected::ENGLISH;
};

/// The language panel of the settings page; activating its object shows it.
class LanguageSelector : public Component {
public:
    std::vector<LANGUAGE_OPTIONS> options;
    Ref<Text> titleText;
    Sprite selectedBg, unSelelectedBg;
    Color selectedFontColor, unSelectedselectedFontColor, SelectedOutlineColor, UnSelectedSelectedOutlineColor;

    /// Marks the chosen row.
    void updateUi();
    void changeLanguage(int language);
    void close();

protected:
    void onEnable() override { updateUi(); }
};

}  // namespace zephrun
