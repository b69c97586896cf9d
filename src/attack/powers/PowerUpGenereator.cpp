/*
 * Decides when and where a power box appears and which gift it holds. A delayed routine places a
 * box near the tornado; opening one leads to startGifting(), which takes the gift from a fixed
 * script in the first matches and from a shuffled bag after them. The bag is saved at each draw
 * and loaded on start, so it carries on across sessions.
 */
#include "attack/powers/PowerUpGenereator.h"

#include "attack/Attack.h"
#include "attack/powers/PowerAddder.h"
#include "attack/tornado/TornadoMover.h"
#include "backend/requests/Zip.h"
#include "core/engine/GameEngine.h"
#include "core/sound/SoundManager.h"
#include "core/util/StoredCounts.h"
#include "core/util/Util.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/AnalyticsData.h"
#include "village/grid/Grid.h"
#include "village/objects/BuildingType.h"

namespace zephrun {

namespace {

using enum INGAME_GIFT;

constexpr std::string_view BagKey = "giftsList", UseCountsKey = "powerUsedCount";
constexpr float FirstBoxSeconds = 5;

/// The gifts of the first matches, by their number.
constexpr INGAME_GIFT Script[] = {IN_GAME_GIFT_COIN_1,   IN_GAME_GIFT_POWER_UP, IN_GAME_GIFT_POWER_UP,
                                  IN_GAME_GIFT_COIN_1,   IN_GAME_GIFT_POWER_UP, IN_GAME_GIFT_DEFENCE_ELEMENT,
                                  IN_GAME_GIFT_POWER_UP, IN_GAME_GIFT_POWER_UP};
// One round of the bag, which holds each of these gifts once.
constexpr INGAME_GIFT FullBag[] = {IN_GAME_GIFT_COIN_1, IN_GAME_GIFT_POWER_UP, IN_GAME_GIFT_DEFENCE_ELEMENT};

// Tries a spot within reach of the tornado first and falls back to a wider search that takes the
// map's objects into account. With the tornado off the grid it returns a default Cell.
Cell spotNearTornado(int width, int height) {
    constexpr int Reach = 5;
    Grid& grid = Grid::Instance();
    ANode* node = grid.NodeFromWorldPointToIsoPoint(TornadoMover::Instance().object().position());
    if (!node) return {};
    node = grid.anySpotAround(node, Reach, width, height);
    if (Util::isItemOnValidPosition(node->gridX, node->gridY, width, height)) return {node->gridX, node->gridY};
    return Util::getDistancedPointFromCcenter(BuildingType::Power, width, height, Grid::SearchPasses, true, node->gridX,
                                              node->gridY, GameEngine::Instance().mapObjects, false);
}

}  // namespace

// Affects only gifts drawn from now on; the energy amount is left alone.
void PowerUpGenereator::setCalculatedCoinsAsPerXp(int64_t coins1, int64_t coins2, int64_t coins3) {
    gift_Coins_1 = coins1;
    gift_Coins_2 = coins2;
    gift_Coins_3 = coins3;
}

void PowerUpGenereator::onStart() {
    loadPowerUsedCount();
    loadGiftsArray();
}

void PowerUpGenereator::GeneratePowerAutoMatic() {
    powerUpRutine = startRoutine(genertePowerRutine(FirstBoxSeconds));
}

Routine PowerUpGenereator::genertePowerRutine(float sec) {
    co_await Seconds(sec);
    // Checked after the wait, since the attack may have reached its result in the meantime.
    if (GameEngine::Instance().EngineState() != State::State_Result) generatePower();
}

void PowerUpGenereator::generatePower() {
    if (Attack::place(BuildingType::Power, spotNearTornado, true)) SoundManager::Play(SOUND::SOUND_STAR_APPEAR);
}

void PowerUpGenereator::startGifting(Vec2 pos) {
    const auto match = static_cast<size_t>(AnalyticsData::totalMatches);
    // Script covers matches 0 to 7, so match 7 still gets its last entry and match 8 is the first
    // to draw from the bag. Scripted matches leave the bag untouched.
    PowerAddder::Instance().addText(pos, match < std::size(Script) ? Script[match] : getGift(), false);
}

// An empty bag is refilled and shuffled before the draw. From a bag of 4, 1, 5 this returns 4, a
// power-up, and stores 1, 5. A gift can therefore repeat at once only across a refill.
INGAME_GIFT PowerUpGenereator::getGift() {
    if (giftsList.empty()) {
        for (const INGAME_GIFT gift : FullBag) giftsList.push_back(static_cast<int>(gift));
        Util::reshuffle(giftsList);
    }
    const int gift = giftsList.front();
    giftsList.erase(giftsList.begin());
    saveGiftsArray();
    return static_cast<INGAME_GIFT>(gift);
}

void PowerUpGenereator::loadGiftsArray() {
    // Cleared first, so loading again does not append to the old bag. A missing key leaves it
    // empty, and getGift() then fills it.
    giftsList.clear();
    if (!Preferences::has(BagKey)) return;
    try {
        const Json bag = Json::parse(Zip::DecompressString(Preferences::getString(BagKey))).value_or(Json());
        for (const Json& gift : bag.items()) giftsList.push_back(gift.asInt());
    } catch (const Zip::Error&) {
        // The next draw fills the bag again.
    }
}

void PowerUpGenereator::saveGiftsArray() const {
    Json bag = Json::array();
    for (const int gift : giftsList) bag.push(gift);
    Preferences::setString(BagKey, Zip::CompressToString(bag.dump()));
    Preferences::save();
}

void PowerUpGenereator::loadPowerUsedCount() {
    // The array has a slot for each POWER from 0 to 4 and none for POWER_NONE, so reordering the
    // enum would shift the stored counts.
    StoredCounts::load(UseCountsKey, powerUsedCount);
}

void PowerUpGenereator::savePowerUsedCount() const {
    StoredCounts::save(UseCountsKey, powerUsedCount);
}

}  // namespace zephrun
