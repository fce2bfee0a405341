/*
 * Plays the game's tips in place of banner, interstitial and rewarded adverts, and raises the
 * reports that a caller expects. A load marks its slot ready a frame later. A show uses that
 * readiness up and starts Play, which raises Displayed and RevenuePaid, then ReceivedReward if a
 * countdown was sat out, and last Hidden. Reports of loads and shows wait for a later frame,
 * through Soon or Play's first wait, so callers do not get them inside their own call. The banner
 * is on screen only while it is both wanted and loaded, whichever came first.
 */
#include "sdk/ads/house_adverts.h"

#include <array>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/scheduler.h"
#include "engine/core/task_scope.h"
#include "engine/core/time.h"
#include "sdk/widgets/modal.h"
#include "sdk/widgets/widgets.h"

namespace Sdk {

using namespace Engine;

namespace {

constexpr std::array Tips{
    "A long road is a safe road. Make the monsters walk past your heroes twice!",
    "Touch a hero on the field to see how far it reaches.",
    "Slow them down where your strongest heroes can reach them.",
    "Stuck on a stage? Pick another one in the lobby and come back later.",
};

const AdErrorInfo NoFill{204, "No advert is available."};
const AdErrorInfo NotDisplayed{-4205, "The advert could not be displayed."};

// The screen of a full-screen advert. It goes away with this object.
struct Screen {
    explicit Screen(const char* tip)
        : Shown(ShowModal("HouseAdvert", [&](Node& root) {
              Node& sheet = AddSheet(root, "House advert");
              AddLabel(sheet, "textTip", tip, 52).FitHeight = true;
              Countdown = AddLabel(sheet, "textCountdown", "This is where an advert would play.", 38);
              Countdown->FitHeight = true;
              // The button keeps a pointer to this Screen, so a Screen must stay where it was
              // built. Play holds it as a local of its coroutine, which does not move.
              RectTransform& button =
                  AddButton(sheet, "buttonClose", "Close", Palette::Slate, [this] { IsClosed = true; });
              button.Place({0, 0}, {0, ButtonHeight});
              CloseText = button.GetNode().GetInChildren<Text>();
          })) {}

    bool IsClosed = false;
    Handle<Text> Countdown, CloseText;
    // Declared last, because the builder assigns the two handles above while this member is being
    // initialised, and they must exist by then.
    Subscription Shown;
};

// The work captures raw pointers into the owner, so it is dropped if the owner was destroyed
// during the wait.
Task<> RunNextFrame(Handle<HouseAdverts> owner, std::function<void()> work) {
    co_await NextFrame();
    if (owner) work();
}

}  // namespace

std::unique_ptr<MediationSdk> MediationSdk::CreateStandIn() {
    return std::make_unique<HouseAdverts>();
}

void HouseAdverts::Soon(std::function<void()> work) {
    ApplicationTasks().Start(RunNextFrame(this, std::move(work)));
}

void HouseAdverts::InitializeSdk() {
    // Further calls before the next frame are swallowed, so two in one frame raise Initialized
    // once. The flag is cleared before the event, so a handler may start again.
    if (std::exchange(isStarting, true)) return;
    Soon([this] {
        isStarting = false;
        Initialized.Raise();
    });
}

// Names the tip at the current count. With advertsShown at 5 that is "tip-1", since 5 % 4 = 1,
// which is also the entry Play takes at that count.
AdReport HouseAdverts::ReportOf(const Slot& slot, const std::string& adUnitId) const {
    return {.AdUnitId = adUnitId,
            .AdInfo = AdInfo{adUnitId, slot.Format, Format("tip-{0}", advertsShown % Tips.size()), 0, "House",
                             "house", "exact"}};
}

void HouseAdverts::Load(Slot& slot, const std::string& adUnitId) {
    Soon([this, &slot, adUnitId] {
        // The condition is read when the work runs, not when Load is called. A slot that is
        // already ready stays so under NoFill, and reports Loaded again.
        slot.IsReady = slot.IsReady || CurrentCondition != Condition::NoFill;
        RefreshBanner();
        if (slot.IsReady) {
            slot.Reports.Loaded.Raise(ReportOf(slot, adUnitId));
        } else {
            slot.Reports.LoadFailed.Raise({.AdUnitId = adUnitId, .ErrorInfo = NoFill});
        }
    });
}

void HouseAdverts::Show(Slot& slot, const std::string& adUnitId) {
    AdReport report = ReportOf(slot, adUnitId);
    // The exchange spends the load even if the display then fails, so each show needs a load of
    // its own.
    if (std::exchange(slot.IsReady, false) && CurrentCondition != Condition::DisplayFailure) {
        ApplicationTasks().Start(Play(&slot, std::move(report)));
        return;
    }
    report.ErrorInfo = NotDisplayed;
    Soon([&slot, report] { slot.Reports.DisplayFailed.Raise(report); });
}

Task<> HouseAdverts::Play(Slot* shown, AdReport report) {
    Slot& slot = *shown;
    // The object may be destroyed during any wait, so this is tested after each one before a
    // member is touched. Leaving early takes the screen down without a Hidden report.
    const Handle<HouseAdverts> alive = this;
    Screen screen(Tips.at(advertsShown++ % Tips.size()));
    co_await NextFrame();
    if (!alive) co_return;
    slot.Reports.Displayed.Raise(report);
    slot.Reports.RevenuePaid.Raise(report);

    const bool isRewarded = &slot == &rewarded;
    double secondsLeft = RewardedSeconds;
    if (isRewarded) screen.CloseText->SetText("Close without reward");
    // An interstitial has no time limit and stays until it is closed. A rewarded advert also ends
    // when its countdown does.
    while (!screen.IsClosed && CurrentCondition != Condition::EarlyClose) {
        if (isRewarded)
            screen.Countdown->SetText(
                Format("Your reward comes in {0}", static_cast<int>(std::ceil(secondsLeft))));
        co_await NextFrame();
        if (!alive) co_return;
        secondsLeft -= Time::UnscaledDeltaTime();
        // Tested before the loop looks at IsClosed again, so a press on Close in the very frame
        // the time runs out still earns the reward.
        if (isRewarded && secondsLeft <= 0) {
            report.Reward = AdReward{"reward", 1};
            slot.Reports.ReceivedReward.Raise(report);
            break;
        }
    }
    // The screen goes before Hidden is raised, so handlers do not run with the advert still up.
    screen.Shown.Reset();
    slot.Reports.Hidden.Raise(report);
}

void HouseAdverts::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // In the order of BannerPosition, whose value is the index: BottomCenter is 7 and gives
    // Alignment::Bottom. A change to that enum must be made here too.
    constexpr std::array Anchors{Alignment::TopLeft,    Alignment::Top,    Alignment::TopRight,
                                 Alignment::Center,     Alignment::Left,   Alignment::Right,
                                 Alignment::BottomLeft, Alignment::Bottom, Alignment::BottomRight};
    PlaceBanner(adUnitId, Anchors.at(static_cast<std::size_t>(position)), {});
}

void HouseAdverts::CreateBanner(const std::string& adUnitId, float x, float y) {
    // The caller measures y downwards and the layout upwards, so (10, 20) becomes the offset (10,
    // -20).
    PlaceBanner(adUnitId, Alignment::TopLeft, {x, -y});
}

void HouseAdverts::PlaceBanner(const std::string& adUnitId, Alignment anchor, Vec2 offset) {
    if (bannerNode) bannerNode->Destroy();
    bannerNode = Node::Build("HouseBanner", nullptr, [&](Node& root) {
        AddFrontCanvas(root);
        const auto report = [this, adUnitId] { Banner.Clicked.Raise(ReportOf(banner, adUnitId)); };
        RectTransform& strip =
            AddButton(root, "strip", "", Palette::Frame, report).Place(anchor, offset, {900, BannerHeight});
        AddHeading(strip.GetNode(), "textAdvert", "House advert: the longer the maze, the better!", 30);
    });
    bannerNode->KeepAcrossScenes();
    // Settles the new strip's visibility at once, because the load below finishes only in the next
    // frame.
    RefreshBanner();
    Load(banner, adUnitId);
}

void HouseAdverts::ShowBanner(const std::string&) {
    isBannerWanted = true;
    RefreshBanner();
}

void HouseAdverts::HideBanner(const std::string&) {
    isBannerWanted = false;
    RefreshBanner();
}

void HouseAdverts::DestroyBanner(const std::string&) {
    isBannerWanted = banner.IsReady = false;
    if (bannerNode) std::exchange(bannerNode, nullptr)->Destroy();
}

void HouseAdverts::RefreshBanner() {
    if (bannerNode) bannerNode->SetActive(isBannerWanted && banner.IsReady);
}

}  // namespace Sdk
