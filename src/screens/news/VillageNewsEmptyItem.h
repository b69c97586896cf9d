#pragma once

#include "core/text/StringConstants.h"
#include "platform/ui/Text.h"
#include "screens/common/PoppingRow.h"

namespace zephrun {

/// Stands in for the rows of an empty attack log.
class VillageNewsEmptyItem : public PoppingRow {
public:
    Ref<Text> text;

protected:
    void onEnable() override {
        text->setText(StringConstants::Nobody_has_attacked);
        PoppingRow::onEnable();
    }
};

}  // namespace zephrun
