#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/Service.h"

namespace zephrun::sdk {

/// The store of consumable products.
class Store : public Service<Store> {
public:
    struct Listing {
        std::string id;
        std::string price;
    };
    struct Listener {
        /// With those of the products that can be bought.
        std::function<void(const std::vector<Listing>&)> ready;
        std::function<void(const std::string& reason)> unavailable;
        std::function<void(const std::string& id)> purchased;
        std::function<void(const std::string& id, const std::string& reason)> purchaseFailed;
    };

    virtual void initialise(const std::vector<std::string>& productIds, Listener listener) = 0;
    virtual bool isAvailable(const std::string& id) const = 0;
    virtual void buy(const std::string& id) = 0;
};

}  // namespace zephrun::sdk
