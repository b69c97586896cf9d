#pragma once

#include "formats/StoreCatalogue.h"
#include "sdk/Store.h"

namespace zephrun::sdk {

/// A store of test purchases: it asks for a confirmation, and no money moves.
class LocalStore : public Store {
public:
    explicit LocalStore(StoreCatalogue catalogue) : catalogue_(std::move(catalogue)) {}

    void initialise(const std::vector<std::string>& productIds, Listener listener) override;
    bool isAvailable(const std::string& id) const override { return find(id); }
    void buy(const std::string& id) override;

private:
    const StoreCatalogue::Pack* find(const std::string& id) const;
    void complete(const std::string& id) const;

    StoreCatalogue catalogue_;
    Listener listener_;
};

}  // namespace zephrun::sdk
