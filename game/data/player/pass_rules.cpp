// The claims on the stage-clear pass.
#include "game/data/player/game_data_manager.h"
#include "game/data/player/records.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Data {
namespace {

// Records which steps of a pass have been claimed, in a free list and a premium list for each
// pass. The right to the premium list is an inventory item whose id is derived from the pass id. A
// claim is booked once and answered with true, and a repeat gets false, so the caller can tell
// from the result what was newly claimed.
int PremiumItemOf(int passId) {
    // Pass 3 has its premium item at id 10003.
    return passId + 10000;
}

}  // namespace

PassData& GameDataManager::GetPassData(int passId) {
    // Adds an empty record on the first request, so even a plain query can lengthen the list.
    return FindOrAddRecord(PassDataStorage().Datas, &PassData::PassId, {.PassId = passId});
}

bool GameDataManager::IsPassRewarded(int passId, int rewardNumber, bool premium) {
    const PassData& pass = GetPassData(passId);
    return Holds(premium ? pass.PremiumRewards : pass.NormalRewards, rewardNumber);
}

bool GameDataManager::PassFreeReward(int passId, int rewardNumber, bool save) {
    // The IsInit test stands first so that no pass record is created before the data is loaded.
    if (!IsInit() || !AddOnce(GetPassData(passId).NormalRewards, rewardNumber)) return false;
    SaveAndCommitIf(save);
    return true;
}

bool GameDataManager::PassPremiumReward(int passId, int rewardNumber, bool save) {
    // Ownership is tested before AddOnce; the other order would mark the step as claimed for a
    // player without the premium item.
    if (!HasPassPremium(passId) || !AddOnce(GetPassData(passId).PremiumRewards, rewardNumber)) return false;
    SaveAndCommitIf(save);
    return true;
}

bool GameDataManager::PassReward(int passId, int rewardNumber, PassClaim& claim, bool save) {
    // Both claims run without saving, so one save below covers them. If the free part was taken
    // earlier and premium bought since, claim is {false, true} and the result is true.
    claim = {PassFreeReward(passId, rewardNumber, false), PassPremiumReward(passId, rewardNumber, false)};
    if (!claim.Free && !claim.Premium) return false;
    SaveAndCommitIf(save);
    return true;
}

bool GameDataManager::HasPassPremium(int passId) {
    return GetItemCount(PremiumItemOf(passId)) > 0;
}

void GameDataManager::AddPassPremium(int passId, bool save) {
    AddItem(PremiumItemOf(passId), 1, save);
}

void GameDataManager::SetPassPremium(int passId, bool save) {
    // Called for its side effect: the pass record exists before the premium item is added.
    GetPassData(passId);
    AddPassPremium(passId, save);
}

bool GameDataManager::PossibleGetPassReward(int passId) {
    if (!IsInit()) return false;
    // The pass id serves as a chapter number here. Being an int, it selects the overload that
    // counts a single chapter.
    const int cleared = GetCountClearStage(passId);
    const bool premium = HasPassPremium(passId);
    return std::ranges::any_of(TableDataManager::Instance().GetPasses(passId), [&](const Pass* step) {
        // With 12 stages cleared, a step with Exp 10 is within reach and one with Exp 15 is not.
        if (step->Exp > cleared) return false;
        return !IsPassRewarded(passId, step->RewardNumber, false) ||
               (premium && !IsPassRewarded(passId, step->RewardNumber, true));
    });
}

}  // namespace Brackmoor::Data
