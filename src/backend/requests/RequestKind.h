#pragma once

#include <span>

#include "backend/requests/BodyFields.h"
#include "backend/requests/HTTP_STATE.h"

namespace zephrun {

/// Where one kind of request goes, whether it holds the screen, and what its body says.
struct RequestKind {
    enum Manner { Blocks, Background };

    HTTP_STATE state;
    /// None for a picture.
    const char* path;
    Manner manner;
    /// In the order on the wire; none for a GET.
    std::vector<BodyField> fields;

    static std::span<const RequestKind> all();
    /// None for NONE.
    static const RequestKind* of(HTTP_STATE state);

    bool isPicture() const { return !path; }
    /// From the records as they are now; null for a GET.
    Json body(const ExtraData& extra) const;
};

}  // namespace zephrun
