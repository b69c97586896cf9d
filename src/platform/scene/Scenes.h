#pragma once

#include <functional>
#include <string>

/// Named scenes, one at a time. A change destroys every object that is not kept across scenes.
namespace platform::Scenes {

/// `build` makes the scene's objects; it runs inside an Assembly.
void define(const std::string& name, std::function<void()> build);
/// The name of the scene that is up.
const std::string& current();

/// Changes the scene at the end of this frame.
void load(const std::string& name);

/// Starts a load that gets as far as ReadyProgress and then waits for allowActivation.
void prepare(const std::string& name);
inline constexpr float ReadyProgress = 0.9f;
float progress();
void allowActivation();
/// True until the new scene is up.
bool isLoading();

/// Carries a load on. For the runtime.
void step();

}  // namespace platform::Scenes
