/*
 * Turns a table of languages into a popup with one button for each row. A button hands its row
 * number to the selector when it is pressed. The selector also receives the face and text of each
 * button, together with the colours for the chosen language and for the others.
 */
#include "scenes/shared/LanguagePanel.h"

#include "widgets/Widgets.h"

namespace zephrun {

LanguageSelector& languagePanel(Object& page) {
    // By LanguageSelected; each reads in its own language, so that a player can always find the way back.
    constexpr std::pair<const char*, const char*> Languages[] = {{"English", "English"},
                                                                 {"Spanish", "Español"},
                                                                 {"French", "Français"},
                                                                 {"German", "Deutsch"},
                                                                 {"Indonesian", "Bahasa Indonesia"}};
    Object& holder = box(page, "Languages");
    holder.setActive(false);
    auto& selector = holder.add<LanguageSelector>();
    selector.selectedBg = sprite("ui/button-green");
    selector.unSelelectedBg = sprite("ui/button-blue");
    selector.selectedFontColor = Theme::Highlight;
    selector.SelectedOutlineColor = Color::hex(0x22600f);
    selector.UnSelectedSelectedOutlineColor = Color::hex(0x124a86);

    dimmer(holder);
    Object& panel = popupPanel(holder, {480, 540});
    selector.titleText = ribbonTitle(panel);
    closeButton(panel, [&selector] { selector.close(); });
    Object& list = column(panel, at({0, -18}, {360, 420}), 12).object();
    // The row number doubles as the LanguageSelected value, so the rows must keep the order of
    // that enum: Spanish is row 1 and calls changeLanguage(1).
    for (int language = 0; const auto& [name, ownName] : Languages) {
        const TextButton option =
            button(list, name, Blue, sized({360, 72}), [&selector, language] { selector.changeLanguage(language); });
        option.text.setText(ownName);
        // The number goes up only here, after the press handler has copied it, so the handler and
        // the option agree.
        selector.options.push_back({option.face, option.text, static_cast<LanguageSelected>(language++)});
    }
    return selector;
}

}  // namespace zephrun
