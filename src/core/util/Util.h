#pragma once

#include <initializer_list>
#include <stdexcept>

#include "core/base/Runtime.h"
#include "platform/data/EnumNames.h"
#include "platform/data/Random.h"

namespace zephrun {

class BuildingController;
class DefenceController;
struct Cell;
enum class BuildingType;
enum class DEFENCE_TYPE;

/// Small operations that the whole game uses.
class Util {
public:
    static constexpr int64_t SECONDS_TO_MILLISECEOND = 1000, MINUTES_TO_MILLISECEOND = 60'000,
                             HOURS_TO_MILLISECEOND = 3'600'000;
    static constexpr int64_t SECOND = 1, MINUTE = 60, HOUR = 3600, DAY = 86'400, MONTH = 30 * DAY;

    // The game clock

    /// How far the back end's clock is ahead of the device's.
    static inline int64_t ServerTimeDiffernceInSeconds = 0;

    /// The game clock: local wall-clock milliseconds since 1970-01-01 00:00:01, corrected by the back end's time.
    static int64_t getCurrentMillis();
    static int64_t getDiffernceFromServerTime(int64_t serverTime);
    /// Sets the game clock by the time that a reply carries.
    static void anchorClock(int64_t serverTime);
    static int64_t getActualServerTime();
    /// A game-clock time that the preferences keep as text; -1 when there is none.
    static int64_t storedTime(std::string_view key);
    /// Stores it and saves the preferences.
    static void storeTime(std::string_view key, int64_t millis);

    // Times as text

    /// "01d:05h", "02h:30m" or "00m:09s".
    static std::string GetTimeStringfromMilliseconnds(double millis);
    /// The moment is a game-clock time when `isLocalTimeConsiderd`, else one of the back end.
    static std::string getTimeAgoString(int64_t milliseconds, bool isLocalTimeConsiderd);
    /// The time left until the next energy refill.
    static std::string getEnergiesTime();
    /// "+1 Energies in : 29m:59s"
    static std::string getStringForEnergies();

    // Numbers

    /// A count or a time from outside, held within what JSON carries exactly, so that sums of them cannot overflow.
    static int64_t readInteger(const Json& value, int64_t fallback = 0);
    /// "1,234,567"
    static std::string getCurrencyString(int64_t amount);
    /// 0 for anything but digits and commas.
    static int64_t parseCurrencyValue(std::string_view text);
    /// "1.23M"
    static std::string getShortCurrencyString(int64_t amount);
    static int64_t MaxThreeSignificantDigits(int64_t amount);
    /// Always downwards.
    static int64_t RoundToNearestFiveHundred(double amount);
    static double Lerp(double a, double b, float t);
    static float EaseInOut(float initial, float final, float time, float duration);
    /// How many coins fly for an amount.
    static int getCoinsCount(double count);

    // Texts

    static std::string AppendString(std::initializer_list<std::string_view> parts);
    /// The name, or "Guest" and the id when it is blank.
    static std::string getUserName(std::string_view userId, std::string_view userName);
    static std::string getUserName(int64_t userId, std::string_view userName);
    static std::string makeHyperLink(std::string_view text, std::string_view url);
    static std::string makeColorText(std::string_view text, std::string_view color);
    static std::string makeSizetext(std::string_view text, int size);

    // Tests

    /// False while an animation, an edit, a request or a waiting reward holds the village.
    static bool canTakeInput();
    static bool IsPointerOverUIObject();
    /// In view, and clear of the top and right edges.
    static bool isOnScreen(Vec2 point);
    /// The treasure box and the five buildings.
    static bool isBuilding(BuildingType type);
    static bool isApproximatelyEqual(int a, int b) { return a == b; }
    static bool isNetoworkEnabled();

    // The bots' files, "opp1" and "opp2"

    /// The "profile" of the saved file, or else of the built-in one.
    static Json readOpponentsData(const std::string& fileName);
    static void writeOpponenetData(std::string_view textToWrite, const std::string& fileName);
    static void deleteDefaultFiles(const std::string& fileName);

    // The grid (village/grid/UtilGrid.cpp). A footprint is its origin and its extent in rows and columns.

    static bool isItemOnValidPosition(int row, int col, int maxRows, int maxCols);
    /// False marks the cells taken, true frees them.
    static void writeCollisionCell(int row, int col, int maxRows, int maxCols, bool availabilty);
    static void setCanTornadoMove(int row, int col, int maxRows, int maxCols, bool availabilty);
    static void AddDestroyedTiles(int row, int col, int maxRow, int maxCol);
    /// By row and column of the footprint: false where a cell of the grid is taken.
    static std::vector<std::vector<bool>> InvalidRowCol(int row, int col, int maxRow, int maxCol);
    static Cell getItemValidPosionAroundItem(int maxRows, int maxCols, int currentX, int currentY);
    static Cell getRandomAvaliablePoint(int w, int h, bool checkBounfry);
    static int64_t getDistance(int row1, int col1, int row2, int col2);
    static int64_t getAverageDistance(int row1, int col1, BuildingType type,
                                      const std::vector<Ref<BuildingController>>& list);
    static int64_t getAverageDistance(int row1, int col1, DEFENCE_TYPE type,
                                      const std::vector<Ref<DefenceController>>& list);
    /// The best of `passes` random spots: the closest to the list's objects of that kind, or the farthest.
    static Cell getDistancedPointFromCcenter(DEFENCE_TYPE id, int w, int h, int passes, bool checkClose, int centerX,
                                             int centerY, const std::vector<Ref<DefenceController>>& list);
    static Cell getDistancedPointFromCcenter(BuildingType id, int w, int h, int passes, bool checkClose, int centerX,
                                             int centerY, const std::vector<Ref<BuildingController>>& list,
                                             bool checkFromBoundry);
    static Cell getDistancedPoint(BuildingType id, int w, int h, int passes, bool checkClose,
                                  const std::vector<Ref<BuildingController>>& list);

    // Other

    template <class T>
    static void reshuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::integer(i, count)]);
    }

    /// From a value's name or number; throws for anything else.
    template <class Enum>
    static Enum ParseEnum(const Json& value) {
        constexpr int NoNumber = 1 << 30;
        const Enum parsed = enumValue<Enum>(value.asString()).value_or(static_cast<Enum>(value.asInt(NoNumber)));
        if (enumName(parsed).empty()) throw std::invalid_argument("no such value: " + value.asString());
        return parsed;
    }

    /// A list of records that shares none of them with the original.
    template <class T>
    static std::vector<std::shared_ptr<T>> DeepCopy(const std::vector<std::shared_ptr<T>>& records) {
        std::vector<std::shared_ptr<T>> copy;
        for (const auto& record : records) {
            if (!record) throw std::invalid_argument("The source object must not be null");
            copy.push_back(std::make_shared<T>(*record));
        }
        return copy;
    }

    /// Ends the game.
    static void Quit();
};

}  // namespace zephrun
