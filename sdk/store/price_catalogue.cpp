#include "sdk/store/price_catalogue.h"

#include "engine/core/format.h"

namespace Sdk {
namespace {

class ListPrices final : public PriceCatalogue {
    std::string PriceText(const std::string&, float listPriceInDollars) const override {
        return Engine::Format("${0:F2}", listPriceInDollars);
    }
};

}  // namespace

std::unique_ptr<PriceCatalogue> PriceCatalogue::CreateStandIn() {
    return std::make_unique<ListPrices>();
}

}  // namespace Sdk
