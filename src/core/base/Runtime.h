#pragma once

// What nearly every header of the game needs of the runtime. Source files include the rest as they use it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/draw/Color.h"
#include "platform/draw/Picture.h"
#include "platform/scene/Event.h"
#include "platform/scene/Template.h"

namespace platform {
class Animator;
class AudioSource;
class Backdrop;
class Bundle;
class Button;
class Camera;
class Canvas;
class Graphic;
class Group;
class Image;
class InputField;
class Layout;
class LineRenderer;
class ParticleSystem;
class ScrollList;
class Shine;
class SpriteRenderer;
class Text;
class TweenAnimation;
}  // namespace platform

namespace zephrun {
using namespace platform;
}
