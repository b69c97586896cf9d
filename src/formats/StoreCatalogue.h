#pragma once

#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace zephrun {

/// The packs that are sold: content/tuning/store.json.
struct StoreCatalogue {
    struct Pack {
        /// The name of its ShopItemType.
        std::string id;
        /// Its id in the store.
        std::string key;
        std::string title, icon;
        double price = 0;
        /// Until the back end names another.
        int reward = 0;
        /// A coin pack's size, as a share of all the level's building prices.
        double percent = 0;

        std::string priceText() const;
    };

    std::vector<Pack> packs;

    static StoreCatalogue read(const platform::Json& json);
};

}  // namespace zephrun
