#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

enum class AVTAR_ID;

/// One avatar to choose from.
class ProfileImageSelector : public Component {
public:
    AVTAR_ID avtarId{};
    Ref<Image> icon;
    Ref<Object> tick;
    /// Asks a guest to sign in; only the tile of the social picture has it.
    Ref<Object> fbUI;

    void setData();
    void select();

private:
    bool needsSignIn() const;
};

}  // namespace zephrun
