#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// Lets its object outlive scene changes.
class DontDestroy : public Component {
public:
    /// The one created last.
    static DontDestroy* Instance() { return instance; }

protected:
    void onCreate() override { instance = this; }
    void onStart() override { object().keepAcrossScenes(); }

private:
    static inline Ref<DontDestroy> instance;
};

}  // namespace zephrun
