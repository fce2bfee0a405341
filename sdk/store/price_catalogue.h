// The prices of the platform's store. The stand-in has no catalogue, and shows the list price in dollars.
#pragma once

#include <memory>
#include <string>

#include "sdk/replaceable.h"

namespace Sdk {

class PriceCatalogue : public Replaceable<PriceCatalogue> {
public:
    static std::unique_ptr<PriceCatalogue> CreateStandIn();

    // With its currency symbol.
    virtual std::string PriceText(const std::string& productId, float listPriceInDollars) const = 0;
};

}  // namespace Sdk
