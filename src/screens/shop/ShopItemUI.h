#pragma once

#include "screens/common/PoppingRow.h"
#include "screens/shop/ShopItemType.h"

namespace zephrun {

class ShineController;
struct PRODUCT;
enum class ADS_REWARD;

/// One offer: a paid pack, a video or an offer wall.
class ShopItemUI : public PoppingRow {
public:
    ShopItemType type = ShopItemType::ENERGY_1;
    bool isPopular = false;
    Ref<Text> priceText, rewardText;
    Ref<Image> buttonBg;
    /// A row may lack these two.
    Ref<Text> title;
    Ref<Object> popularObject;

    /// Fills and shows the rows one by one, each with the shine of its index if there is one.
    static Routine reveal(std::vector<Ref<ShopItemUI>> rows, std::vector<Ref<ShineController>> shines = {});

    /// Fills the row from the store's product and shows it.
    void setData();
    void buyPressed();

private:
    bool isOfferWall() const;
    /// None unless the row offers a video.
    std::optional<ADS_REWARD> videoKind() const;
    std::string rewardLine(const PRODUCT& product) const;
};

}  // namespace zephrun
