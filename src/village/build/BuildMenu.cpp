/*
 * Runs the build menu, with one tab for buildings and one for defences. Enabling the page fills
 * the selected tab and pops the menu in; closing pops it out before the page is hidden. A tap on a
 * building card repairs all damaged buildings of that kind or else places a new one, and the same
 * price function serves the card and the tap. Several steps depend on the tutorial, which can keep
 * the menu open and on its tab.
 */
#include "village/build/BuildMenu.h"

#include "attack/effects/TextAdder.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/base/Popups.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "platform/data/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/news/InGameNotifcationmanager.h"
#include "screens/offers/KeepPlayingPopupHandler.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/CustomAnalytics.h"
#include "village/build/BuildingDetailHandler.h"
#include "village/build/DefenceMenuItem.h"

#include "village/build/NewPieces.h"
#include "village/inventory/DefenceManager.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

namespace {

using enum BULID_TAB;

bool needsRepair(BuildingType kind) {
    return PlayerProfile::getInstace().isBuildingNeedsTobeRepaired(kind);
}

/// Of repairing all that are damaged, or else of the next one.
int64_t priceOf(BuildingType kind) {
    // Three damaged buildings at a repair price of 200 cost 600 together, and the player cannot
    // repair just one of them.
    const GameEngine& engine = GameEngine::Instance();
    if (!needsRepair(kind)) return engine.getBuildingPrice(kind);
    const double damaged = PlayerProfile::getInstace().getBuildingsToBeRepairedCount(kind);
    return saturate(damaged * engine.BuldingRepairPrice(kind));
}

// The caller works out the price beforehand, since it depends on the number still damaged. The
// coins are taken before the request is built, so the balance it reports is the one after payment.
void repair(BuildingType kind, int64_t price) {
    PlayerProfile& player = PlayerProfile::getInstace();
    GameEngine::Instance().startRepairing(kind);
    AnalyticsData::addCoinsConsumed(price);
    player.SinkCoins(static_cast<double>(price), "RepairBuilding");
    HttpRequestHandler::Instance().addHttpRequest(
        HTTP_STATE::REPAIR_BUILDINGS, {}, {},
        {{KelpoApiConstants::Coins_Atrribute, player.Coins()}, {KelpoApiConstants::BuildingType, kind}});
}

void hideMenu() {
    UIHandler::Instance().HidePage(PAGE::BuildingMenu);
}

void endTutorialStep(ACTION_TO_DO step, const std::string& message, bool doNotShowNext) {
    // The step is checked here, so callers can report it on every run without asking whether the
    // tutorial is active.
    if (!FtueManager::isAt(step)) return;
    CustomAnalytics::logFtueEvent(static_cast<int>(step), message);
    FtueManager::callHelpActionDone(doNotShowNext);
}

}  // namespace

void BuildMenu::openTab(BULID_TAB tab) {
    // The tab is set before the page is shown, because onEnable fills the menu from it.
    selecctedTab = tab;
    UIHandler::Instance().ShowPage(PAGE::BuildingMenu);
}

void BuildMenu::onEnable() {
    closeEvent.add(*this, [this] { Close(); });
    setData();
    childMenu->setScale(0);
    // The routine is kept so that Close can stop it; otherwise both animations could work on the
    // menu's scale at once.
    opening_ = startRoutine(opening());
    endTutorialStep(ACTION_TO_DO::SHOW_USERS_VILLAGE, "Village help over", true);
}

Routine BuildMenu::opening() {
    co_await popInMessage(childMenu);
    // The help waits until the menu has finished popping in.
    if (FtueManager::isAt(ACTION_TO_DO::ASK_TO_PLANT_A_BUilding)) FtueManager::Instance().showCurrentHelp();
}

// A second tap while the menu is closing is ignored, so the closing routine is not started twice.
void BuildMenu::Close() {
    // The tutorial has no way back to the build button.
    if (closing_.running() || FtueManager::isAt(ACTION_TO_DO::ASK_TO_PLANT_A_BUilding)) return;
    SoundManager::Play(SOUND::SOUND_TAP);
    opening_.stop();
    closing_ = startRoutine(closing());
}

Routine BuildMenu::closing() {
    co_await popOut(childMenu);
    hideMenu();
}

void BuildMenu::changeTab(BULID_TAB tab) {
    // The tutorial's help is about to cover everything but the first house's button.
    if (FtueManager::isAt(ACTION_TO_DO::ASK_TO_PLANT_A_BUilding)) return;
    // exchange stores the new tab and returns the old one, so tapping the open tab refills
    // nothing.
    if (std::exchange(selecctedTab, tab) != tab) setData();
}

void BuildMenu::setData() {
    const bool onDefences = selecctedTab == TAB_DEFENCE;
    defenceTabText->setText(StringConstants::Defence);
    buildingsTabText->setText(StringConstants::Buildings);
    defenceTabImage->color = onDefences ? selectedTabColor : normalTabColor;
    BuildMenuTabImage->color = onDefences ? normalTabColor : selectedTabColor;
    defenceMenu->setActive(onDefences);
    buildinsMenu->setActive(!onDefences);
    const int inStock = DefenceManager::getDefenceAvialbaleCount();
    // The counter hints at defences in stock while the other tab is open. Its parent is switched
    // rather than the text alone, so everything under it goes too.
    defenceCountText->object().parent()->setActive(!onDefences && inStock > 0);
    defenceCountText->setText(std::to_string(inStock));

    // Only the visible tab is filled; the other is filled when changeTab or onEnable next calls
    // this.
    if (onDefences) {
        for (const Ref<DefenceMenuItem>& item : defenceItems) item->setData();
        return;
    }
    const auto catalogue = LoadAllAssets::Instance().getCurrentBuildings(PlayerProfile::getInstace().CurrentXp());
    // With 6 cards and 4 kinds in the catalogue, 4 cards are filled and the last 2 are left as
    // they were.
    for (size_t i = 0; i < std::min(buildingDetails.size(), catalogue.size()); ++i) {
        fillCard(*buildingDetails[i], catalogue[i].type);
    }
}

void BuildMenu::fillCard(BuildingDetailHandler& card, BuildingType kind) {
    const GameEngine& engine = GameEngine::Instance();
    const bool damaged = needsRepair(kind);
    card.enableRepair = damaged;
    // Damage comes before the limit: a kind that is fully built but damaged offers its repair
    // instead of showing as complete.
    card.isMaxReached = !damaged && engine.isMaxReached(kind);
    card.setButonBg(damaged ? repairButonSprite : normalButtonSprite);
    card.setBackgroundColorOfBg(card.isMaxReached ? completeBgColor : normalBgColor);
    card.setData(kind, LoadAllAssets::Instance().getBuildingIcon(kind, damaged), priceOf(kind), false,
                 engine.getBuildingCosturctedCount(kind));
}

// The checks run from waiting for the banner to the limit and then the price, and each one that
// fails ends the tap. Having exactly the price is enough. For a new building the coins are only
// checked here, not taken.
void BuildMenu::BuildFactory(BuildingType id) {
    SoundManager::Play(SOUND::SOUND_TAP);
    const bool damaged = needsRepair(id);
    // The banner's report lists the old ruins too, and would ruin again what was just paid for.
    if (damaged && InGameNotifcationmanager::isShowingNotification) return askToWait(id);
    if (!damaged && GameEngine::Instance().isMaxReached(id)) return;
    const int64_t price = priceOf(id);
    if (PlayerProfile::getInstace().Coins() < static_cast<double>(price)) {
        hideMenu();
        return KeepPlayingPopupHandler::openKeepPlaying(KeepPlayingType::COINS);
    }
    if (damaged) {
        repair(id, price);
        return hideMenu();
    }
    const bool placed = NewPieces::putBuilding(id);
    // The menu is hidden directly, since Close would refuse during this tutorial step. It goes
    // even if nothing was placed, but the step ends only with a placed building.
    hideMenu();
    if (placed) endTutorialStep(ACTION_TO_DO::ASK_TO_PLANT_A_BUilding, "Build menue help complete", false);
}

// The banner above tells of the attack; the card's button says that its repair must wait for it.
void BuildMenu::askToWait(BuildingType kind) const {
    for (const Ref<BuildingDetailHandler>& card : buildingDetails) {
        if (card->BuildingType() != kind) continue;
        const Vec2 button = card->buttonBg->object().position();
        TextAdder::Instance().addText(button, TextType::NORMAL_TEXT, true, StringConstants::Please_wait);
    }
}

void BuildMenu::buildDefence(DEFENCE_TYPE id) {
    // A type without an item in the menu stays false and cannot be planted.
    bool canPlant = false;
    for (const Ref<DefenceMenuItem>& item : defenceItems) {
        if (item->type == id) canPlant = item->CanPlant();
    }
    // Unlike BuildFactory, this leaves the menu open when nothing was placed, so the player can
    // choose something else.
    if (canPlant && NewPieces::putDefence(id)) hideMenu();
}

}  // namespace zephrun
