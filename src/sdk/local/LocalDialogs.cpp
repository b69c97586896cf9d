/*
 * Draws a dialog as a sheet with a card and a button for each choice. Buttons and the sheet's own
 * handler all end in choose(), which closes the sheet before it runs the callback.
 */
#include "sdk/local/LocalDialogs.h"

#include "sdk/local/Sheet.h"

namespace zephrun::sdk {

namespace {

void choose(Sheet& sheet, const Dialogs::Choice& choice) {
    sheet.close();
    if (choice.chosen) choice.chosen();
}

}  // namespace

void LocalDialogs::show(const std::string& title, const std::string& message, std::vector<Choice> choices) {
    // At least one choice is needed, as front() and back() of an empty vector are undefined.
    Sheet& sheet = Sheet::open("Dialog", [last = choices.back()](Sheet& self) { choose(self, last); });
    Object& card = sheet.card({580, 320}, title);
    sheetText(card, at({0, 14}, {500, 120}), 27, message);
    const auto addButton = [&](const Choice& choice, ButtonColor color, int side) {
        sheetButton(card, choice.name, color, side, [&sheet, choice] {
            choose(sheet, choice);
        }).text.setText(choice.text);
    };
    // A single choice gets side 0 and is not added twice.
    addButton(choices.front(), Green, choices.size() > 1 ? 1 : 0);
    if (choices.size() > 1) addButton(choices.back(), Blue, -1);
}

}  // namespace zephrun::sdk
