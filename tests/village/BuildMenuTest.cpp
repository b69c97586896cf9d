/*
 * Plays the build menu in the running game by tapping its cards by name, then reads card texts,
 * the current page, the profile and the coin display. A test sets up its village first and opens
 * the menu afterwards, so what the cards offer follows from the fixture. A repair is settled by
 * the tap itself, while a purchase goes through edit mode and ends with Confirm or Cancel.
 */
#include "attack/defences/DefenceController.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/ui/Text.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"
#include "village/build/BuildMenu.h"
#include "village/build/BuildingDetailHandler.h"
#include "village/build/DefenceMenuItem.h"
#include "village/build/StarHandler.h"
#include "village/inventory/DefenceManager.h"

namespace support {
namespace {

class BuildMenuTest : public ProxiedGameTest {
protected:
    BuildMenu& open() {
        game.tapWhenReady("Build");
        game.wait(1s);
        // The result is dereferenced unchecked, so the menu must exist by now; hence the second of
        // waiting after the tap.
        return *findComponent<BuildMenu>();
    }

    static int stars(const BuildingDetailHandler& card) {
        return std::ranges::count_if(card.starCountHadler->starImages,
                                     [](const auto& star) { return star->enabled(); });
    }
    static Json inStock(std::initializer_list<DEFENCE_TYPE> kinds) {
        Json list = Json::array();
        for (DEFENCE_TYPE kind : kinds) {
            const auto record = DEFENCE_ELEMENT::create(kind);
            // The size is read before the push, so the ids run 1, 2, 3 and stay distinct within
            // the list. No position is set, which leaves the element in stock.
            record->setId(list.size() + 1);
            list.push(record->getJson());
        }
        return list;
    }
};

TEST_F(BuildMenuTest, CardsOfferARepairAPurchaseOrNothing) {
    // One B1 is a ruin, and B5 lacks its fifth.
    reachVillage(game, {.coins = 50'000, .buildings = 24, .damaged = 1});
    const BuildMenu& menu = open();
    // The cards lie in the order of the kinds. 24 buildings are four rounds of five plus B1 to B4,
    // so B1 to B4 count five each and B5 four; with one B1 in ruins its card shows 4 stars.
    const auto &ruined = *menu.buildingDetails[0], &complete = *menu.buildingDetails[1],
               &last = *menu.buildingDetails[4];
    const int64_t repairPrice = GameEngine::Instance().BuldingRepairPrice(BuildingType::B1);
    EXPECT_EQ(ruined.buttonText->text(), "Repair");
    EXPECT_EQ(ruined.txt->text(), Util::getCurrencyString(repairPrice) + " Coins");
    EXPECT_EQ(stars(ruined), 4);
    EXPECT_EQ(complete.buttonText->text(), "Max");
    EXPECT_EQ(complete.txt->text(), "Complete!");
    EXPECT_EQ(last.buttonText->text(), "Buy");

    game.tap("Buy B2");
    EXPECT_EQ(UIHandler::Instance().currentPage, PAGE::BuildingMenu);
    game.tap("Buy B5");
    EXPECT_EQ(UIHandler::Instance().currentPage, PAGE::KeepPlayingPoup);
    EXPECT_FALSE(GameEngine::isInEditMode());
}

TEST_F(BuildMenuTest, ARepairIsPaidAtOnceAndRestoresTheStars) {
    reachVillage(game, {.coins = 500'000, .buildings = 6, .damaged = 6});
    // Six buildings in turn are B1 to B5 and B1 again, so two ruins of that kind are paid for with
    // one tap.
    const double left = 500'000 - 2 * GameEngine::Instance().BuldingRepairPrice(BuildingType::B1);
    open();
    game.tap("Buy B1");
    // Read without any wait: the profile is charged on the tap, while the star and coin displays
    // below need time to catch up.
    EXPECT_EQ(PlayerProfile::getInstace().Coins(), left);
    game.waitUntil(
        "two stars", [] { return UIHandler::Instance().currentStarsText->text() == "2"; }, 10s);
    game.wait(1s);
    EXPECT_EQ(UIHandler::Instance().coinsText->text(), Util::getCurrencyString(saturate(left)));
}

TEST_F(BuildMenuTest, ExactlyEnoughCoinsBuyOnConfirmation) {
    reachVillage(game);
    PlayerProfile& player = PlayerProfile::getInstace();
    const double price = GameEngine::Instance().getBuildingPrice(BuildingType::B3);
    // Exactly the price, so a comparison that asks for more than the price would refuse here. The
    // tap on the card must leave the coins alone until Confirm.
    player.setDefaultCoins(price);
    open();
    game.tap("Buy B3");
    EXPECT_EQ(player.Coins(), price);
    game.tapWhenReady("Confirm");
    game.wait(3s);
    EXPECT_EQ(UIHandler::Instance().coinsText->text(), "0");
    EXPECT_EQ(UIHandler::Instance().currentStarsText->text(), "2");
    EXPECT_FALSE(UIHandler::Instance().buildMenuCount->object().active());
}

TEST_F(BuildMenuTest, DefencesNeedStockAndRoomUnderTheirLimit) {
    using enum DEFENCE_TYPE;
    reachVillage(game, {.defences = inStock({FLYING_CHOPPER, FLYING_CHOPPER})});
    const BuildMenu& menu = open();
    EXPECT_EQ(menu.defenceCountText->text(), "2");
    game.tap("Defence");
    game.tapWhenReady("Buy TESLA");
    EXPECT_FALSE(GameEngine::isInEditMode());

    game.tapWhenReady("Buy FLYING_CHOPPER");
    game.tapWhenReady("Cancel");
    game.wait(1s);
    // Writing the stock out and reading it back shows what a saved game would hold, not just the
    // records in memory.
    DefenceManager::setJson(DefenceManager::getJson());
    EXPECT_EQ(DefenceManager::getDefenceCounts(FLYING_CHOPPER), (std::array{2, 0})) << "a cancelled one stays in stock";

    open();
    game.tap("Defence");
    game.tapWhenReady("Buy FLYING_CHOPPER");
    game.tapWhenReady("Confirm");
    game.waitFor("Buy FLYING_CHOPPER");
    // The reference from the first opening is used again, so the menu object has to outlive its
    // closing. One chopper is still in stock, yet the limit of 1 forbids planting it.
    const DefenceMenuItem& chopper = *menu.defenceItems[1];
    EXPECT_EQ(chopper.limitText->text(), "1/1");
    EXPECT_FALSE(chopper.CanPlant());
}

}  // namespace
}  // namespace support
