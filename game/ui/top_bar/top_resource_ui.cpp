/*
 * Keeps one resource entry in step with the player's data. Item events arrive in RedrawItem, which
 * starts the gain effects and then redraws: gold counts towards its new amount, stamina is redrawn
 * at once with its timers. SetResources draws the current state directly, on enabling and on a
 * language change, and Update calls it while a stamina timer is showing. The last drawn values are
 * remembered, both to skip needless formatting and as the starting point for the next count.
 */
#include "game/ui/top_bar/top_resource_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "game/common/constant.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

using Data::GameDataManager;

void TopResourceUI::Awake() {
    button->OnClick.Add([] {});
    plusButton->OnClick.Add([] {});
    EventManager::Add_Event(EventType::UpdatedResourcesValue, *this,
                            [this](const EventArgs& args) { RedrawItem(args); });
    LocalizationManager::RedrawOnLanguageChange(*this, [this] {
        // The numbers stay the same when the language changes, so without this reset DrawStamina
        // would return early and leave the old wording.
        staminaShown.reset();
        SetResources();
    });
}

void TopResourceUI::SetResources() {
    // Enabling calls this too, possibly before the player data is ready or for an entry without a
    // kind, and then nothing is drawn.
    if (!GameDataManager::IsInit() || itemKind == Data::ItemKind::None) return;
    const int count = GameDataManager::GetItemCount(itemKind);
    if (IsStamina()) {
        DrawStamina(count);
    } else {
        DrawAmount(count);
    }
}

void TopResourceUI::DrawAmount(int amount) {
    shownAmount = amount;
    textValue->SetText(std::to_string(amount));
}

void TopResourceUI::DrawStamina(int count) {
    const double infiniteTime = GameDataManager::RemainTimeInfinityStamina();
    // Seconds are rounded up, so 0.4 left still counts as 1 and the displayed time reaches zero
    // only when the wait is over.
    const double chargeTime = std::max(0.0, GameDataManager::RemainTimeChargeStamina());
    // Both texts show whole seconds; a frame within the same ones would only format them again.
    const StaminaShown now{count, std::ceil(std::max(0.0, infiniteTime)), std::ceil(chargeTime)};
    if (staminaShown == now) return;
    staminaShown = now;

    objectInfinity->SetActive(infiniteTime > 0);
    // The recharge timer shows only while stamina is limited and below the maximum.
    objTimer->SetActive(infiniteTime <= 0 && count < GameDataManager::MaxStamina);
    textValue->SetText(infiniteTime > 0 ? Util::ConvertLocalStringRemainTime3(infiniteTime, 2)
                                        : Format(Constant::STR_SLUSH2, count, GameDataManager::MaxStamina));
    if (objTimer->ActiveSelf()) textTimer->SetText(Util::ConvertLocalStringRemainTime(chargeTime, 2));
}

void TopResourceUI::Update() {
    if (objectUnsaved) objectUnsaved->SetActive(GameDataManager::IsSaveFailing());
    // The first frame after the infinite time runs out still passes this check, because the object
    // is active from the last draw. That draw switches the entry back to the plain count.
    if (IsStamina() && (objectInfinity->ActiveSelf() || objTimer->ActiveSelf())) SetResources();
}

void TopResourceUI::RedrawItem(const EventArgs& args) {
    if (args.Count() < 2 || args.Get<int>(0) != ItemId(itemKind)) return;
    const int count = args.Get<int>(1), change = args.Get<int>(2);
    // Read before DrawStamina below, which may change this state.
    const bool isInfinite = IsStamina() && objectInfinity->ActiveSelf();
    if (change != 0 && args.Get(3, true) && !isInfinite && IsLive()) ShowEffect(change);

    // A count still running is stopped first, or it would go on writing its old values over the
    // new ones.
    Stop(counting);
    if (IsStamina())
        DrawStamina(count);
    else if (IsLive() && shownAmount)
        counting = StartRoutine(DoTextEffect(count));
    else
        DrawAmount(count);
}

void TopResourceUI::ShowEffect(int change) {
    floatingTexts.Take().Show(change, {0, 0});
    if (change < 1) return;
    // One play per 10 gained, between 1 and 4: a gain of 5 plays once, 35 three times and 100 four
    // times. The first starts here and EventParticleEnd starts the rest.
    playParticleCount = std::clamp(change / 10, 1, 4);
    animatorEffect->Play(STR_GAIN);
}

void TopResourceUI::EventParticleEnd() {
    // For a count of 3 the calls bring it to 2 and 1, each playing again, and then to 0, which
    // ends the series.
    if (--playParticleCount > 0) animatorEffect->Play(STR_GAIN);
}

void TopResourceUI::PlaySwapSound() {
    SoundManager::Instance().PlayEffect("sfx_common_ui_swap");
}

Task<> TopResourceUI::DoTextEffect(int target) {
    constexpr double duration = 0.5;
    const double start = *shownAmount;
    for (double elapsed = 0; elapsed < duration && start != target; elapsed += Time::DeltaTime()) {
        // From 100 to 200, the text reads 150 after 0.25 seconds. DrawAmount records each step, so
        // a count that is interrupted continues from the number on show.
        DrawAmount(static_cast<int>(start + (target - start) * elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends at or past the duration without drawing its last value, so the exact target is
    // written here. It also covers a start equal to the target, where the loop never runs.
    DrawAmount(target);
}

}  // namespace Brackmoor::Game
