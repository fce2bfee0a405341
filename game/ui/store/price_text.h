// A product's price, as the platform's store writes it.
#pragma once

#include <string>

#include "game/common/prelude.h"
#include "game/data/rows/item_rows.h"

namespace Brackmoor::Game {

// "none" when it cannot be had.
std::string PriceTextOf(const Data::ShopProductList& product);

}  // namespace Brackmoor::Game
