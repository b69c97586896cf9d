#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

class BuildingController;
struct Cell;
enum class BuildingType;

/// What all parts of an attack ask of the engine.
namespace Attack {

/// The tornado is on the move, or would be but for a page or a pause.
bool isPlaying();
/// A page, a pause or the tutorial's help holds the tornado and its damage.
bool isHeldByInterface();
bool isRaid();
/// The attack's cost in energies, and its reward's factor.
int multiplier();
/// "BET X2"
std::string betText();
/// "1,500 Coins", for a text that shows the word as its icon.
std::string coinsText(double amount);

/// Puts a new object of the level's catalogue on the cell that `choose` gives for its footprint, and registers it.
/// None when that is no cell.
BuildingController* place(BuildingType kind, const std::function<Cell(int width, int height)>& choose, bool doJump);

/// Counts the amount in the text from what it shows to the target. `shown` hears of each step but the last.
Routine countUp(Ref<Text> text, int64_t target, Seconds time, std::function<void(int64_t)> shown = {});
/// Makes the object spring from its normal size, even in the middle of another punch.
void punch(Object& object, Seconds time, int vibrato = 10);

}  // namespace Attack

}  // namespace zephrun
