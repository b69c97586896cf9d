#pragma once

#include "core/base/Runtime.h"
#include "platform/ui/Image.h"

namespace zephrun {

/// A building card's row of stars.
class StarHandler : public Component {
public:
    std::vector<Ref<Image>> starImages;

    void setData(int count) {
        for (const Ref<Image>& star : starImages) star->setEnabled(count-- > 0);
    }
};

}  // namespace zephrun
