#pragma once

namespace zephrun {

/// The picture that a player shows: one of the eight built in, or that of the social account.
enum class AVTAR_ID {
    AVTAR_NONE = -1,
    AVTAR_0,
    AVTAR_1,
    AVTAR_2,
    AVTAR_3,
    AVTAR_4,
    AVTAR_5,
    AVTAR_6,
    AVTAR_7,
    AVTAR_FB
};

}  // namespace zephrun
