#pragma once

#include "attack/effects/Floatingtext.h"
#include "attack/effects/TextType.h"
#include "core/base/Singleton.h"
#include "platform/scene/Pool.h"

namespace zephrun {

/// Shows floating texts from a pool.
class TextAdder : public Singleton<TextAdder> {
public:
    Pool<Floatingtext> pool;
    int maxPoolSize = 20;
    Color noCoinsTextColor, CoinsColor, greenColor;

    void poolObjects();
    /// At a screen point when `isScreen`, else at a world point.
    void addText(Vec2 position, TextType textType, bool isScreen, std::string value);
    Floatingtext& getTextObjectFromPool() { return pool.take(object()); }
    Floatingtext& AddTextObjectBackToPool(Floatingtext& coin);

private:
    Routine show(Vec2 position, TextType textType, bool isScreen, std::string value);
};

}  // namespace zephrun
