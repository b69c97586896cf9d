/*
 * Turns the tuning file into checked values, and works out prices and rewards for a level from
 * them. Loading reads the main file on its own first, then lays the overrides over its JSON and
 * reads the result again, so both pass the same checks. The amounts are kept as those of level 1;
 * growth and rounding are applied only when a level's economy is asked for.
 */
#include "server/content/Tuning.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Files.h"
#include "platform/data/Numbers.h"
#include "server/api/Field.h"
#include "server/content/ContentFile.h"

namespace zephrun::server {

namespace {

constexpr const char* Version = "Version";
constexpr size_t LongList = 100'000;
constexpr double PriceStep = 500;
constexpr double MaxGrowth = 2;
constexpr int MaxLevel = 100;
/// The game holds a span of hours as 32-bit milliseconds.
constexpr int MaxHours = 596;

// Compares the answers to the five type questions, so two nulls also match, as they answer no to
// each.
bool sameType(const Json& one, const Json& other) {
    return std::ranges::all_of(
        std::array{&Json::isBool, &Json::isNumber, &Json::isString, &Json::isArray, &Json::isObject},
        [&](auto is) { return (one.*is)() == (other.*is)(); });
}

// Objects are merged member by member, while anything else, lists included, is replaced whole. A
// key that the base lacks is refused, so a misspelt setting is reported instead of being ignored.
Json overridden(Json base, const Json& overrides) {
    for (const auto& [key, value] : overrides.members()) {
        if (!base.has(key)) Field(value, key).refuse("is no setting");
        if (!sameType(base[key], value)) Field(value, key).refuse("has the wrong type");
        base.set(key, value.isObject() ? overridden(base[key], value) : value);
    }
    return base;
}

// Takes exactly `Count` numbers, because the arrays are indexed by kind or by count and a gap
// would pass for an amount of zero.
template <size_t Count>
std::array<double, Count> amounts(const Field& list) {
    const std::vector<Field> items = list.items(Count);
    if (items.size() != Count) list.refuse("is too short");
    std::array<double, Count> values{};
    std::ranges::transform(items, values.begin(), &Field::amount);
    return values;
}

// The range given for the purchase id holds a single value, so the first item must have 0, the
// second 1, and so on without gaps.
void checkShop(const Field& shop) {
    int64_t position = 0;
    for (const Field& item : shop[Keys::ATTRIBUTE_Items].items(LongList)) {
        // The game matches an item with its product by position.
        item[Keys::ATTRIBUTE_PurchaseId].whole(position, position);
        item[Keys::ATTRIBUTE_PurchaseKey].text();
        item[Keys::ATTRIBUTE_Reward].whole();
        item[Keys::ATTRIBUTE_IsPopular].flag();
        ++position;
    }
}

// Keeps the whole block for the game and picks out the few values that the server needs itself.
// The constants are first checked to be whole numbers, then some of them against narrower ranges.
void readConfig(Tuning& tuning, const Field& config) {
    tuning.config = config.json();
    if (!platform::parseNumber<double>(config[Version].text())) config[Version].refuse("must be a decimal number");

    const Field constants = config[Keys::ATTRIBUTE_ProfileConstants];
    for (const Field& block : {constants, config[Keys::ATTRIBUTE_AdsConstants]}) {
        for (const auto& member : block.json().members()) block[member.key].whole();
    }
    tuning.lastLevel = constants[Keys::ATTRIBUTE_Max_Maps].integer(1, MaxLevel);
    // At most 596 hours, which are 2,145,600,000 ms; 597 would be 2,149,200,000 and pass the
    // 32-bit limit of 2,147,483,647.
    tuning.giftWait = constants[Keys::ATTRIBUTE_DAILY_GIFTS_TIME_LIMIT].whole(0, MaxHours) * Hour;
    constants[Keys::ATTRIBUTE_TIME_DEFNCE_MAX_TIME].whole(0, MaxHours);
    constants[Keys::ATTRIBUTE_DAILY_REWARDS_TIME].whole(0, MaxHours);
    constants[Keys::ATTRIBUTE_MAX_TIME_FOR_MAX_ENERGY_IN_MINUTES].whole(1);
    // Only its rising price tells a second refresh from a retry of the first.
    constants[Keys::ATTRIBUTE_REFRESh_OPP_RATE].whole(1);

    for (const char* window :
         {Keys::ATTRIBUTE_First_Reward_Time, Keys::ATTRIBUTE_Second_Reward_Time, Keys::ATTRIBUTE_Third_Reward_Time}) {
        amounts<2>(config[Keys::ATTRIBUTE_TimeRewardConstants][window]);
    }
    checkShop(config[Keys::ATTRIBUTE_ShopConstants]);
}

void readEconomy(Tuning& tuning, const Field& file) {
    const Field prices = file["prices"];
    tuning.firstPrice = amounts<BuildingKinds>(prices["firstOfKind"]);
    tuning.priceFactorByCount = amounts<BuildingsPerKind>(prices["factorByCount"]);
    tuning.repairShare = prices["repairShare"].number(0, 1);
    tuning.priceGrowth = prices["growthPerLevel"].number(1, MaxGrowth);

    const Field rewards = file["rewards"];
    tuning.destroyReward = amounts<BuildingKinds>(rewards["destroyedOfKind"]);
    tuning.objectiveBonus = rewards["objectiveComplete"].amount();
    tuning.perfectRaidBonus = rewards["perfectRaid"].amount();
    tuning.timeBonus = rewards["remainingTime"].amount();
    // At least one price step, since `grown` rounds to whole steps and would turn an amount under
    // 250 into 0 at level 1.
    tuning.minRaidCoins = rewards["minRaidCoins"].number(PriceStep, Field::MaxWhole);
    tuning.rewardGrowth = rewards["growthPerLevel"].number(1, MaxGrowth);
    tuning.raidChance = file["raidChance"].number(0, 1);

    const Field newPlayer = file["newPlayer"];
    tuning.startCoins = newPlayer["coins"].amount();
    tuning.startEnergies = newPlayer["energies"].amount();
    tuning.startGiftBoxes = newPlayer["giftBoxes"].whole();
    // If the dearest kind costs 4000 and the factor for the first building is 1, a new player must
    // start with at least 4000 coins.
    if (tuning.startCoins < std::ranges::max(tuning.firstPrice) * tuning.priceFactorByCount[0]) {
        newPlayer["coins"].refuse("must pay for whichever building the tutorial's player picks");
    }
}

// Fills in the build's own number only where the file names none, so a second pass over the same
// JSON changes nothing.
Json withVersion(Json json) {
    Json config = json[Keys::ATTRIBUTE_Config];
    if (!config.has(Version)) json.set(Keys::ATTRIBUTE_Config, config.set(Version, ZEPHRUN_VERSION));
    return json;
}

// Level 1 has a growth factor of 1 but is rounded as well. With an amount of 1000 and a growth of
// 1.2, level 3 gives 1440, which is 2.88 steps and becomes 1500.
double grown(double amount, double growth, int level) {
    return std::round(amount * std::pow(growth, level - 1) / PriceStep) * PriceStep;
}

/// {"1": …, "2": …}
template <class Convert>
Json numbered(std::span<const double> values, Convert convert) {
    // The next key is the table's size plus one, so keys start at "1" while the arrays start at 0.
    Json table;
    for (const double value : values) table.set(std::to_string(table.size() + 1), convert(value));
    return table;
}

}  // namespace

Tuning Tuning::read(const Json& json) {
    const Field file(withVersion(json));
    Tuning tuning;
    readConfig(tuning, file[Keys::ATTRIBUTE_Config]);
    readEconomy(tuning, file);
    for (const Field& id : file["blockedUserIds"].items(LongList)) tuning.blockedUserIds.insert(id.id());
    tuning.country = file["country"].text();
    return tuning;
}

Tuning Tuning::load(const std::string& path, const std::string& overridesPath) {
    Json json;
    Tuning tuning = readContentFile(path, [&](const Json& file) {
        // Kept with its "Version" filled in, or an override of that setting would be refused as
        // unknown.
        json = withVersion(file);
        return read(json);
    });
    if (!platform::fileExists(overridesPath)) return tuning;
    // A mistake that shows only after merging is reported under the name of the overrides file, as
    // the main file has already passed.
    return readContentFile(overridesPath, [&](const Json& overrides) { return read(overridden(json, overrides)); });
}

Json Tuning::economyAt(int level) const {
    const auto price = [&](double amount) { return grown(amount, priceGrowth, level); };
    const auto reward = [&](double amount) { return grown(amount, rewardGrowth, level); };
    // Gives a table within a table: by kind, then by how many of it there are. The factor is
    // applied before growth and rounding, so a first price of 1000 with a factor of 1.3 is rounded
    // once, from 1300 to 1500.
    const auto pricesOfKind = [&](double first) {
        return numbered(priceFactorByCount, [&](double factor) { return price(first * factor); });
    };
    return Json::object({
        {Keys::ATTRIBUTE_factoriesPrize, numbered(firstPrice, pricesOfKind)},
        {Keys::ATTRIBUTE_factoriesRepairPrize,
         numbered(firstPrice, [&](double first) { return price(first * repairShare); })},
        {Keys::ATTRIBUTE_factoriesDestoryMoney, numbered(destroyReward, reward)},
        {Keys::ATTRIBUTE_minRaidCoins, minRaidCoinsAt(level)},
        {Keys::ATTRIBUTE_perfectRaidBonus, reward(perfectRaidBonus)},
        {Keys::ATTRIBUTE_remainingTimeBonus, reward(timeBonus)},
        {Keys::ATTRIBUTE_objectiveCompleteBonus, reward(objectiveBonus)},
    });
}

// Shares its formula with the economy's other rewards, and economyAt calls it, so the player is
// shown the same minimum that other callers get.
double Tuning::minRaidCoinsAt(int level) const {
    return grown(minRaidCoins, rewardGrowth, level);
}

}  // namespace zephrun::server
