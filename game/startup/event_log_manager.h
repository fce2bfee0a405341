// The game's vocabulary of analytics events. Each gathers its parameters from the saved state as it is now.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "game/common/prelude.h"
#include "game/data/player/db_item.h"

namespace Brackmoor::Game {

// An event is sent under the name of its member.
enum class EventLogType {
    match_start,
    match_end,
    match_continue,
    shop_imp,
    shop_buysuccess,
    cash_buy,
    shop_buyfail,
    ingame_play,
    user_data,
    funnel_insight,
    ad_click,
    review_star,
};
BOOST_DESCRIBE_ENUM(EventLogType, match_start, match_end, match_continue, shop_imp, shop_buysuccess, cash_buy,
                    shop_buyfail, ingame_play, user_data, funnel_insight, ad_click, review_star)

namespace EventLogManager {

// Installs the logging client, in place of an earlier one, and starts to report the saved state's own events.
// Every send needs it.
void Initialize();

void SendEventLog(EventLogType type, const Json& parameters);

void SendEventLog_MatchStart(int chapter, int stage, const std::string& placement);
// `result` is 0 for a loss, 1 for a clear and 2 for giving up.
void SendEventLog_MatchEnd(int chapter, int stage, int result, int lastWave, int totalWave, int playTime,
                           const std::vector<Data::DBItem>& usedItem);
void SendEventLog_MatchContinue(int chapter, int stage, int costType, int costAmount);

void SendEventLog_ShopImp(const std::string& placement, const std::vector<std::string>& productIds);
void SendEventLog_ShopBuySuccess(int costItemId, int productId, const std::string& productName,
                                 const std::string& placement);
void SendEventLog_ShopBuyFailed(int costItemId, int productId, const std::string& productName);

void SendEventLog_UserData();
void SendEventLog_Tutorial(int id);
void SendEventLog_ItemExplain(int itemId);
void SendEventLog_AdClick(const std::string& placement);
void SendEventLog_Review(int star);

// The progress in each chapter, as compact JSON.
std::string GetChapterInfoToString();

}  // namespace EventLogManager

}  // namespace Brackmoor::Game
