#pragma once

#include "core/base/AnimatorConstants.h"
#include "core/base/Runtime.h"
#include "platform/data/Random.h"
#include "platform/motion/Animator.h"

namespace zephrun {

/// An animation event that lets a flame go on with any of its variants.
struct fireBehaviour {
    static constexpr int Variants = 5;

    Ref<Animator> animator;

    void operator()() const { animator->setInteger(AnimatorConstants::State, Random::integer(0, Variants)); }
};

}  // namespace zephrun
