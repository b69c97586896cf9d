#pragma once

namespace zephrun {

enum class CONNECTION_ERROR_TYPE {
    /// The back end refused, or a level could not be downloaded.
    CAN_NOT_REACH,
    /// No reply arrived.
    NETWOEK_ERROR
};

}  // namespace zephrun
