#pragma once

#include <memory>
#include "screens/common/PoppingRow.h"

namespace zephrun {

class RevengeLog;

/// One entry of the attack log, with its revenge button.
class VillageNewsItemUIHandler : public PoppingRow {
public:
    std::string nameColor = "#A90002";
    int nameSize = 30;
    std::string timeColor = "grey";
    Ref<Text> messegeText, buttonText;
    Ref<Image> profileImage;
    Ref<Button> revengeButton;
    Ref<Graphic> revengeBg;

    void setData(std::shared_ptr<RevengeLog> entry);
    void revengeClicked();

private:
    std::string sentence() const;

    std::shared_ptr<RevengeLog> log;
};

}  // namespace zephrun
