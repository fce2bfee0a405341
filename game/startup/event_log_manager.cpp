/*
 * Turns what happens in the game into named events with JSON parameters and hands them to the
 * logging package. Initialize registers the loggers and ties two senders to signals of the player
 * data, so match ends and item unlocks are reported without a direct call. Each sender ends in
 * SendEventLog, the one way out to the package. Several events carry the same chapter summary and
 * play level, which are read from the player data at the time of sending and so reflect its state
 * at that moment.
 */
#include "game/startup/event_log_manager.h"

#include "engine/core/format.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "packages/ads/ad_event_logger.h"
#include "packages/event-logging/event_logger_manager.h"
#include "packages/event-logging/sinks/apps_flyer_event_logger.h"
#include "packages/event-logging/sinks/console_event_logger.h"
#include "packages/event-logging/sinks/firebase_analytics_event_logger.h"
#include "packages/event-logging/sinks/google_cloud_logging_event_logger.h"

namespace Brackmoor::Game::EventLogManager {
namespace {

namespace Logging = Korvin::Analytics::EventLogging;
using Data::GameDataManager;

int PlayLevel() {
    return GameDataManager::GetCountClearStage(true);
}

// One event serves two uses: type 0 comes with the stage of a tutorial, and type 1 with the id of
// an item. The id can't be read without the type, so a new use needs a number of its own.
void SendFunnelInsight(int type, int id) {
    SendEventLog(EventLogType::funnel_insight, {{"type", type}, {"id", id}});
}

// Spreads the record over the flat arguments of the sender. The result is sent as the enum's
// number, so reordering the values of that enum would change the meaning of logged data.
void ReportMatchEnd(const Data::MatchEnd& end) {
    SendEventLog_MatchEnd(end.Chapter, end.Stage, static_cast<int>(end.Result), end.Play.LastWave,
                          end.Play.TotalWave, end.Play.PlayTime, end.Play.UsedItems);
}

}  // namespace

void Initialize() {
    const auto defaultSinks =
        Logging::WithConsoleOutsideProduction(Logging::LoggerOptions::GoogleCloudLogging);
    Logging::EventLoggerManager::Initialize(
        {std::make_shared<Logging::ConsoleEventLogger>(), std::make_shared<Logging::AppsFlyerEventLogger>(),
         std::make_shared<Logging::GoogleCloudLoggingEventLogger>(),
         std::make_shared<Logging::FirebaseAnalyticsEventLogger>()},
        Logging::EventLogClientConfig(defaultSinks));

    // Static, so that the subscriptions outlive this call. As plain locals they would end with it,
    // and neither signal would reach its sender. Another call assigns to the same two variables.
    static Subscription matchEnds, itemUnlocks;
    matchEnds = GameDataManager::MatchEnded().Subscribe(ReportMatchEnd);
    itemUnlocks = GameDataManager::ItemUnlocked().Subscribe(SendEventLog_ItemExplain);
}

// The event's name is the name of the enum value itself, so renaming a value in the code also
// renames the event in the logs.
void SendEventLog(EventLogType type, const Json& parameters) {
    Logging::EventLoggerManager::SendGameEvent(EnumName(type), parameters);
}

void SendEventLog_MatchStart(int chapter, int stage, const std::string& placement) {
    SendEventLog(EventLogType::match_start, {{"game_mode", 0},
                                             {"chapter_info", GetChapterInfoToString()},
                                             {"play_level", PlayLevel()},
                                             {"chapter_number", chapter},
                                             {"stage_number", stage},
                                             {"placement", placement}});
}

void SendEventLog_MatchEnd(int chapter, int stage, int result, int lastWave, int totalWave, int playTime,
                           const std::vector<Data::DBItem>& usedItem) {
    // Starts as an array, so a match without used items sends an empty list. A default Json would
    // be sent as null.
    Json used = Json::array();
    for (const Data::DBItem& item : usedItem)
        used.push_back({{"item_id", item.Id}, {"item_count", item.Count}});
    // The last wave goes out as text together with the total: wave 3 of 10 becomes "3/10".
    SendEventLog(EventLogType::match_end, {{"game_mode", 0},
                                           {"chapter_info", GetChapterInfoToString()},
                                           {"play_level", PlayLevel()},
                                           {"used_item", used},
                                           {"chapter_number", chapter},
                                           {"stage_number", stage},
                                           {"last_wave", Format("{0}/{1}", lastWave, totalWave)},
                                           {"result_type", result},
                                           {"play_time", playTime}});
}

void SendEventLog_MatchContinue(int chapter, int stage, int costType, int costAmount) {
    // The row is needed for the difficulty alone. If the stage has none, the event is still sent,
    // with a difficulty of 1.
    const Data::Stage* row = Data::TableDataManager::Instance().GetStage(chapter, stage);
    SendEventLog(EventLogType::match_continue,
                 {{"chapter_info", GetChapterInfoToString()},
                  {"play_level", PlayLevel()},
                  {"chapter_number", chapter},
                  {"stage_number", stage},
                  {"stage_difficulty", row ? Util::GetLevel(row->SuccessRate) : 1},
                  {"stage_play_type", 0},
                  {"continue_count", 1},
                  {"cost_type", costType},
                  {"cost_amount", costAmount}});
}

void SendEventLog_ShopImp(const std::string& placement, const std::vector<std::string>& productIds) {
    SendEventLog(EventLogType::shop_imp, {{"placement", placement}, {"shop_list", productIds}});
}

void SendEventLog_ShopBuySuccess(int costItemId, int productId, const std::string& productName,
                                 const std::string& placement) {
    // The cost type is the item's id as it was passed in, unlike in a failed purchase, which sends
    // one of two codes.
    SendEventLog(EventLogType::shop_buysuccess, {{"is_test", "False"},
                                                 {"cost_type", costItemId},
                                                 {"product_id", productId},
                                                 {"product_name", productName},
                                                 {"placement", placement},
                                                 {"chapter_info", GetChapterInfoToString()}});
}

void SendEventLog_ShopBuyFailed(int costItemId, int productId, const std::string& productName) {
    // The item's id is reduced to a code here: gold gives 1, and whatever else was to be paid with
    // gives 4.
    constexpr int InGold = 1, InOtherItems = 4;
    const bool isGold = costItemId == static_cast<int>(Data::ItemKind::Gold);
    SendEventLog(EventLogType::shop_buyfail, {{"cost_type", isGold ? InGold : InOtherItems},
                                              {"product_id", productId},
                                              {"product_name", productName}});
}

void SendEventLog_UserData() {
    Json items = Json::array();
    for (const Data::DBItem& item : GameDataManager::Items()) {
        const Data::Item* row = Data::TableDataManager::Instance().GetItem(item.Id);
        // An item that the table doesn't know is still listed, with 0 as its type, so the list has
        // one entry for each item the player data returns.
        items.push_back({{"item_type", row ? static_cast<int>(row->ItemType) : 0},
                         {"item_id", item.Id},
                         {"item_count", item.Count}});
    }
    const Data::UserDataStorage& user = GameDataManager::UserDataStorage();
    // Without attendance data a default record stands in, so both times are still present in the
    // event, with default values. It is a copy, and the player's data stays as it was.
    const Data::AttendanceData attendance = user.AttendanceData.value_or(Data::AttendanceData{});
    SendEventLog(EventLogType::user_data, {{"chapter_info", GetChapterInfoToString()},
                                           {"play_level", PlayLevel()},
                                           {"total_iap", user.TotalBuyAmount},
                                           {"total_iap_count", user.TotalBuyCount},
                                           {"created", attendance.CreateTime.ToString()},
                                           {"last_login", attendance.LastLoginTime.ToString()},
                                           {"reward_ad_complete_count", user.WatchedAdsCount},
                                           {"item_amount", items}});
}

// The id is the stage whose tutorial starts. CheckTutorial sends it only when the player data's
// PlayTutorial returns true for that stage.
void SendEventLog_Tutorial(int id) {
    SendFunnelInsight(0, id);
}

// Bound to the ItemUnlocked signal in Initialize, so its single int parameter has to keep matching
// what that signal passes.
void SendEventLog_ItemExplain(int itemId) {
    SendFunnelInsight(1, itemId);
}

void SendEventLog_AdClick(const std::string& placement) {
    SendEventLog(
        EventLogType::ad_click,
        {{"tier", 0}, {"placement", placement}, {"ad_type", Korvin::Ads::AdEventLogger::AdType_RewardVideo}});
}

void SendEventLog_Review(int star) {
    SendEventLog(EventLogType::review_star, {{"play_level", PlayLevel()}, {"star_count", star}});
}

// Returns the chapters as JSON text, so an event carries them as one string value and not as a
// nested list. A chapter with four cleared stages, last played at stage 5 up to wave 3, gives
// total_clear_stage 4, last_stage 5 and last_wave 3. A player without chapters gives "[]".
std::string GetChapterInfoToString() {
    Json chapters = Json::array();
    for (const Data::ChapterData& chapter : GameDataManager::GetChapterDatas()) {
        // A chapter without a recent play keeps its entry, with the stage and wave of a default
        // record.
        const Data::RecentlyPlayData recent = chapter.RecentlyPlayData.value_or(Data::RecentlyPlayData{});
        chapters.push_back({{"chapter", chapter.Chapter},
                            {"total_clear_stage", chapter.ClearStages.size()},
                            {"last_stage", recent.Stage},
                            {"last_wave", recent.Wave}});
    }
    return chapters.dump();
}

}  // namespace Brackmoor::Game::EventLogManager
