/*
 * Reads the packs on sale from tuning data and writes their prices as dollar text.
 */
#include "formats/StoreCatalogue.h"

#include <fmt/core.h>

#include <algorithm>

#include "formats/TuningField.h"

namespace zephrun {

std::string StoreCatalogue::Pack::priceText() const {
    return fmt::format("${:.2f}", price);
}

StoreCatalogue StoreCatalogue::read(const platform::Json& json) {
    const TuningField file(json);
    StoreCatalogue catalogue;
    for (const TuningField& row : file["packs"].items()) {
        Pack pack{.id = row["id"].text(),
                  .key = file["keyPrefix"].text() + row["id"].text(),
                  .title = row["title"].text(),
                  .icon = row["icon"].text(),
                  .price = row["price"].number(0.01, 1000)};
        // Only the joined key is lowered: the prefix "Shop." and the id "Coins" give "shop.coins",
        // while the id keeps its capitals.
        std::ranges::transform(pack.key, pack.key.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // A row sets either percent or reward, and the other stays 0. When both are present,
        // percent wins and the reward is not read.
        if (row.has("percent")) {
            pack.percent = row["percent"].number(1, 10'000);
        } else {
            pack.reward = row["reward"].integer(1, 100'000);
        }
        catalogue.packs.push_back(std::move(pack));
    }
    return catalogue;
}

}  // namespace zephrun
