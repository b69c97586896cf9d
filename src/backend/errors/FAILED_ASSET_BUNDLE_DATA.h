#pragma once

namespace zephrun {

enum class State;

/// A level that could not be loaded, kept for Retry.
struct FAILED_ASSET_BUNDLE_DATA {
    int Xp = 0;
    /// What the engine starts with once the level is there.
    zephrun::State State{};
    /// The level-up's chest must still follow.
    bool isLevelUP = false;
};

}  // namespace zephrun
