/*
 * Plays the part of a shop over the packs of a catalogue. A purchase runs from buy through a
 * confirmation sheet to complete, and its outcome goes to the listener. That listener is set by
 * initialise, which therefore has to come before any purchase.
 */
#include "sdk/local/LocalStore.h"

#include "platform/scene/App.h"
#include "sdk/local/Outage.h"
#include "sdk/local/Sheet.h"
#include "sdk/local/Toast.h"
#include "sdk/local/Translation.h"

namespace zephrun::sdk {

void LocalStore::initialise(const std::vector<std::string>& productIds, Listener listener) {
    listener_ = std::move(listener);
    std::vector<Listing> listings;
    // Ids that the catalogue lacks are left out of the listings without a word.
    for (const std::string& id : productIds) {
        if (const auto* pack = find(id)) listings.push_back({id, pack->priceText()});
    }
    App::post([this, listings] {
        // The outage is looked up when the posted call runs, and then the listener hears of it in
        // place of the listings.
        if (hasOutage("store")) return listener_.unavailable("the store is out of service");
        listener_.ready(listings);
    });
}

void LocalStore::buy(const std::string& id) {
    const auto* pack = find(id);
    // An unknown id opens no sheet, and its failure is posted instead of reported from within this
    // call.
    if (!pack) return App::post([this, id] { listener_.purchaseFailed(id, "no such product"); });
    const auto cancel = [this, id](Sheet& sheet) {
        sheet.close();
        listener_.purchaseFailed(id, "cancelled");
    };
    Sheet& sheet = Sheet::open("Store", cancel);
    Object& card = sheet.card({580, 390}, translated("Test purchase"),
                              translated("This store is local to your computer. No money moves."));
    Object& item = sheetBox(card, at({0, -4}, {500, 140}));
    picture(item, pack->icon, at(Anchor::Left, {80, 0}, {112, 112}));
    sheetText(item, at({70, 22}, {320, 40}), 30, translated(pack->title), Anchor::Left);
    sheetText(item, at({70, -22}, {320, 32}), 24, translated("{} (not charged)", pack->priceText()), Anchor::Left)
        .color = Sheet::FaintInk;
    sheetButton(card, "Cancel", Blue, -1, [&sheet, cancel] { cancel(sheet); });
    sheetButton(card, "Buy", Gold, 1, [this, &sheet, id] {
        sheet.close();
        complete(id);
    });
}

// Asks about the outage again after the confirmation, so a store that reported itself ready can
// still fail a purchase.
void LocalStore::complete(const std::string& id) const {
    if (!hasOutage("store")) return listener_.purchased(id);
    showToast("icon/warning", translated("Purchase failed"), translated("The store is out of service."));
    listener_.purchaseFailed(id, "the store is out of service");
}

// Gives the first pack with this key, or null. The pointer leads into catalogue_, so it holds only
// while that list stays unchanged.
const StoreCatalogue::Pack* LocalStore::find(const std::string& id) const {
    const auto pack = std::ranges::find(catalogue_.packs, id, &StoreCatalogue::Pack::key);
    return pack == catalogue_.packs.end() ? nullptr : &*pack;
}

}  // namespace zephrun::sdk
