/*
 * Keeps the player's and the opponent's defences as shared records, stores them as JSON and puts
 * them on the map. setJson and setoppJson fill the inventories; addPlayerDefenceObjects and
 * addOppDefenceObjects then clear the standing defences and build objects for the fitting records
 * through place. The grid has to be built before that, since place looks up each record's cell.
 * Object and inventory hold the same record, so a state changed through one is seen through the
 * other.
 */
#include "village/inventory/DefenceManager.h"

#include "attack/defences/DefenceController.h"
#include "core/engine/GameEngine.h"
#include "core/text/StringConstants.h"
#include "core/util/StoredCounts.h"
#include "platform/data/Log.h"
#include "protocol/KelpoApiConstants.h"
#include "services/achievements/GooglePlaySericesHandler.h"
#include "village/grid/Grid.h"

namespace zephrun {

namespace {

using Keys = KelpoApiConstants;
using enum DEFENCE_STATE;

constexpr std::string_view UsedCountKey = "defenceUsedCount";

struct Kind {
    // Pointers, so that each lookup reads the value as it is then and not as it was when the table
    // was built.
    const int* limit;
    const std::string* name;
    const char* englishName;
    ACHIVEMENT_ID achievement;
};

/// By DEFENCE_TYPE.
const Kind Kinds[DefenceTypeCount] = {
    {&DefenceManager::IMMIDIET_BOMBING_LIMIT, &StringConstants::IMMIDIET_BOMBING, "Bomb",
     ACHIVEMENT_ID::Mind_the_bomb_mine},
    {&DefenceManager::FLYING_CHOPPER_LIMIT, &StringConstants::FLYING_CHOPPER, "Chopper",
     ACHIVEMENT_ID::Tornado_chopper},
    {&DefenceManager::CHASING_BALLONS_LIMIT, &StringConstants::CHASING_BALLONS, "Ballon", ACHIVEMENT_ID::Floating_boms},
    {&DefenceManager::NON_CROSSABBLE_WALLS_LIMIT, &StringConstants::NON_CROSSABBLE_WALLS, "Wall",
     ACHIVEMENT_ID::Super_defense},
    {&DefenceManager::EMPTY_CHEST_LIMIT, &StringConstants::EMPTY_CHEST, "Chest", ACHIVEMENT_ID::Poltergeist},
    {&DefenceManager::TESLA_LIMIT, &StringConstants::Tesla, "Tesla", ACHIVEMENT_ID::power_of_Tesla},
};

const Kind* kindOf(DEFENCE_TYPE type) {
    // NONE is -1 and wraps to a huge index, so one comparison rejects it together with numbers
    // past the table.
    const auto index = static_cast<size_t>(type);
    return index < std::size(Kinds) ? &Kinds[index] : nullptr;
}

Json blockOf(const DefenceManager::Inventory& inventory) {
    Json elements = Json::array();
    for (const auto& element : inventory) elements.push(element->getJson());
    return Json::object({{Keys::ATTRIBUTE_defenceElements, elements}});
}

DefenceManager::Inventory readBlock(const Json& block) {
    DefenceManager::Inventory inventory;
    for (const Json& entry : block[Keys::ATTRIBUTE_defenceElements].items()) {
        // The type is read first, as it decides the class of the record that setJson then fills.
        inventory.push_back(DEFENCE_ELEMENT::create(static_cast<DEFENCE_TYPE>(entry[Keys::ATTRIBUTE_type].asInt())));
        inventory.back()->setJson(entry);
    }
    return inventory;
}

}  // namespace

Json DefenceManager::getJson() {
    Json block = blockOf(defenceElements);
    // The counter is stored with the records, so that new ids go on from it after a load.
    block.set(Keys::ATTRIBUTE_defenceId, defenceId);
    return block;
}

Json DefenceManager::getOppJson() {
    return blockOf(oppdefenceElements);
}

void DefenceManager::setJson(const Json& node) {
    defenceElements = readBlock(node);
    defenceId = node[Keys::ATTRIBUTE_defenceId].asInt64(defenceId);
}

void DefenceManager::setoppJson(const Json& node) {
    oppdefenceElements = readBlock(node);
}

void DefenceManager::addDefenceElement(std::shared_ptr<DEFENCE_ELEMENT> element) {
    // Counts up before use: after 7 the next record gets 8. At the largest value it stays put, as
    // one more would overflow.
    if (defenceId < std::numeric_limits<int64_t>::max()) ++defenceId;
    element->setId(defenceId);
    defenceElements.push_back(std::move(element));
}

void DefenceManager::removeDefenceElement(const std::shared_ptr<DEFENCE_ELEMENT>& element) {
    // Compares pointers, not ids; a record that is not in the inventory is ignored.
    const auto found = std::find(defenceElements.begin(), defenceElements.end(), element);
    if (found != defenceElements.end()) defenceElements.erase(found);
}

std::array<int, 2> DefenceManager::getDefenceCounts(DEFENCE_TYPE type) {
    std::array<int, 2> counts{};
    for (const auto& element : defenceElements) {
        // The second count takes in whatever is not in stock, destroyed ones too: three walls
        // available, one in action and one destroyed give {3, 2}.
        if (element->DefenceType() == type) ++counts[element->DefenceState() == DEFENCE_AVAILABLE ? 0 : 1];
    }
    return counts;
}

int DefenceManager::getDefenceActualCount(DEFENCE_TYPE type) {
    const auto [inStock, placed] = getDefenceCounts(type);
    return inStock + placed;
}

int DefenceManager::getDefenceAvialbaleCount() {
    int inStock = 0;
    for (int type = 0; type < DefenceTypeCount; ++type) inStock += getDefenceCounts(static_cast<DEFENCE_TYPE>(type))[0];
    return inStock;
}

std::shared_ptr<DEFENCE_ELEMENT> DefenceManager::getDefecnceData(DEFENCE_TYPE type) {
    for (const auto& element : defenceElements) {
        // Hands out the inventory's own record, not a copy, so a state set on it also changes the
        // counts here.
        if (element->DefenceType() == type && element->DefenceState() == DEFENCE_AVAILABLE) return element;
    }
    return nullptr;
}

int DefenceManager::getLimit(DEFENCE_TYPE type) {
    return kindOf(type) ? *kindOf(type)->limit : 1;
}

std::string DefenceManager::getDefenceNameString(DEFENCE_TYPE type) {
    return kindOf(type) ? *kindOf(type)->name : StringConstants::Defence;
}

std::string DefenceManager::getDefenceNameEnglish(DEFENCE_TYPE type) {
    return kindOf(type) ? kindOf(type)->englishName : StringConstants::Defence;
}

const DefenceTemplate* DefenceManager::getDefenceController(DEFENCE_TYPE type) const {
    const auto found = std::ranges::find(defecenControllers, type, &DefenceTemplate::type);
    // The pointer leads into defecenControllers, so it must not be kept across a change to that
    // list.
    return found == defecenControllers.end() ? nullptr : &*found;
}

void DefenceManager::defenceElementPlanted(DEFENCE_TYPE type) {
    if (!kindOf(type)) return;
    const int64_t count = ++defenceUsedCount[static_cast<size_t>(type)];
    saveDefenceUsedCount();
    GooglePlaySericesHandler::Instance().unlockAchivement(kindOf(type)->achievement, count);
}

void DefenceManager::loaDdefenceUsedCount() {
    StoredCounts::load(UsedCountKey, defenceUsedCount);
}

void DefenceManager::saveDefenceUsedCount() const {
    StoredCounts::save(UsedCountKey, defenceUsedCount);
}

// False for a record off the grid or of an unknown kind, which stays in its inventory as it is.
bool DefenceManager::place(const std::shared_ptr<DEFENCE_ELEMENT>& element) const {
    const DefenceTemplate* kind = getDefenceController(element->DefenceType());
    ANode* cell = Grid::Instance().GetNode(element->Row(), element->Col());
    if (!kind || !cell) return false;

    GameEngine& engine = GameEngine::Instance();
    DefenceController& defence = kind->instantiate(&engine.object());
    defence.setDefenceData(element);
    defence.setData(cell, false);
    defence.occupyCells();
    // An object already marked for destruction during its setup is kept out of the engine's list,
    // yet its record still counts as placed.
    if (!defence.object().isBeingDestroyed()) engine.addDefenceController(defence);
    return true;
}

void DefenceManager::addPlayerDefenceObjects(bool /*isRaid*/) {
    GameEngine::Instance().destroyDefenceObjets();
    // Loops over a copy, as removeDefenceElement erases from the inventory and would invalidate
    // the iteration.
    for (const auto& element : Inventory(defenceElements)) {
        const DEFENCE_STATE state = element->DefenceState();
        if (state != DEFENCE_IN_ACTION && state != DEFENCE_USED) continue;
        // A used defence is put on the map one last time and then leaves the inventory; if it
        // could not be placed, its record stays.
        if (place(element) && state == DEFENCE_USED) removeDefenceElement(element);
    }
}

void DefenceManager::addOppDefenceObjects(bool isRaid) {
    GameEngine::Instance().destroyDefenceObjets();
    for (const auto& element : oppdefenceElements) {
        // Empty chests appear only in a raid. Used records are not placed here, unlike the
        // player's own.
        const bool isWanted = isRaid || element->DefenceType() != DEFENCE_TYPE::EMPTY_CHEST;
        if (isWanted && element->DefenceState() == DEFENCE_IN_ACTION) place(element);
    }
}

void DefenceManager::setNotificationDataOfUser(const std::string& data) {
    Log::debug("setNotificationDataOfUser{}", data);
    // Text that does not parse becomes an empty value, so the loop finds no entries.
    const Json entries = Json::parse(data).value_or(Json())[Keys::ATTRIBUTE_defenceElements];
    // By id, as the back end still lists the wrecks that were cleared away since the last save.
    for (const Json& entry : entries.items()) {
        if (entry[Keys::ATTRIBUTE_state].asInt() != static_cast<int>(DEFENCE_USED)) continue;
        const auto found =
            std::ranges::find(defenceElements, entry[Keys::ATTRIBUTE_id].asInt64(), &DEFENCE_ELEMENT::Id);
        if (found == defenceElements.end()) continue;
        const std::shared_ptr<DEFENCE_ELEMENT> element = *found;
        // A matching id is not enough: an entry of another type leaves the record untouched.
        if (entry[Keys::ATTRIBUTE_type].asInt() != static_cast<int>(element->DefenceType())) continue;
        element->setDefenceState(DEFENCE_USED);
        updateBuildingAnimatorsFromNotification(*element);
    }
}

void DefenceManager::updateBuildingAnimatorsFromNotification(const DEFENCE_ELEMENT& element) {
    const GameEngine* engine = GameEngine::Existing();
    // Outside the menu only the record changes; addPlayerDefenceObjects picks up its state when it
    // next fills the map.
    if (!engine || engine->EngineState() != State::State_menu) return;
    for (DefenceController* defence : engine->getListOfDefences(element.DefenceType())) {
        if (defence->DefenceData()->Id() == element.Id()) defence->setDefenceInitialState();
    }
}

}  // namespace zephrun
