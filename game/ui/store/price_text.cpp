/*
 * Asks the package manager for a product's price and turns a standard exception into a fixed text,
 * so callers can draw the result directly.
 */
#include "game/ui/store/price_text.h"

#include <exception>

#include "game/startup/korvin_package_manager.h"

namespace Brackmoor::Game {

std::string PriceTextOf(const Data::ShopProductList& product) {
    try {
        return KorvinPackageManager::GetCurrencySymbolAndPrice(product);
    } catch (const std::exception&) {
        return "none";
    }
}

}  // namespace Brackmoor::Game
