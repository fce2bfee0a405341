// How the debug panel presents each option.
#include <algorithm>

#include "game/debug/debug_options.h"

namespace Brackmoor::Game {

// Fills two fields of an Option at once: Member with the method's name as text, and Control with a
// lambda that calls it on this object. ACTION(ForceWin) gives "ForceWin" and a call of ForceWin(),
// so the method must be callable without arguments.
#define ACTION(member) #member, [this] { member(); }

// Builds the list afresh on each call, but its controls keep pointing into this object: the
// lambdas hold this, and the number entries hold the addresses of TargetPass, CheatChapter and
// CheatStage. The object has to outlive the lists it hands out.
std::vector<DebugOptions::Option> DebugOptions::List() {
    const Switch showStageText{[this] { return ShowStageText; }, [this](bool on) { ShowStageText = on; }};
    const Switch useLocalTime{[this] { return UseLocalTime(); }, [this](bool on) { SetUseLocalTime(on); }};
    // The type of the last value decides the control: a lambda becomes an Action, the two switches
    // stay a Switch, and the address of an int becomes a number field.
    std::vector<Option> options{
        {"00. UI", 0, "스테이지 텍스트 표시", "ShowStageText", showStageText},
        {"00. UI", 1, "스테이지 텍스트 표시 갱신", ACTION(RefresgStageText)},
        {"00. 기능 테스트", 5, "리뷰 팝업 띄우기", ACTION(ShowReviewPopuo)},
        {"00. 데이터 치트", 1, "서버 데이터 불러오기", ACTION(DownloadServerData)},
        {"00. 데이터 치트", 1, "데이터 삭제", ACTION(DeleteUserData)},
        {"00. 스테이지 치트", 1, "튜토리얼 스테이지 스킵", ACTION(SkipTutorial)},
        {"00. 초기화 치트", 2, "찾은 타일 데이터 초기화", ACTION(ClearFoundTiles)},
        {"00. 초기화 치트", 2, "영웅 튜토리얼 초기화", ACTION(ClearTutorialHero)},
        {"00. 초기화 치트", 2, "게임 아이템 모두 잠금", ACTION(LockGameItems)},
        {"00. 초기화 치트", 2, "게임 아이템 모두 해금", ACTION(UnlockGameItems)},
        {"00. 프리미엄 치트", 0, "프리미엄 아이템 지급", ACTION(ProvideSpeedUp)},
        {"00. 프리미엄 치트", 0, "광고 제거 아이템 모두 제거", ACTION(RemoveSpeedUp)},
        {"01. 아이템 치트", 0, "골드 10000 지급", ACTION(ProvideGolds)},
        {"01. 아이템 치트", 0, "골드 10000 제거", ACTION(RemoveGolds)},
        {"01. 아이템 치트", 0, "게임 아이템 10개씩 지급", ACTION(ProvideGameItems)},
        {"01. 아이템 치트", 0, "게임 아이템 모두 제거", ACTION(RemoveGameItems)},
        {"01. 아이템 치트", 0, "스테미나 5개 지급", ACTION(ProvideStamina)},
        {"01. 아이템 치트", 0, "스테미나 1개 제거", ACTION(RemoveStamina)},
        {"01. 아이템 치트", 0, "스테미나 모두 제거", ACTION(RemoveStaminaALL)},
        {"01. 아이템 치트", 0, "스테미나 충전 시간 5초로 단축", ACTION(SkipStaminaTime)},
        {"01. 아이템 치트", 0, "스테미나 무한 시간 5초 적용", ACTION(InfinityStaminaTime5)},
        {"02. 유닛 치트", 1, "모든 유닛 지급", ACTION(ProvideAllUnit)},
        {"02. 유닛  치트", 2, "모든 영웅 지급", ACTION(ProvideAllLegendUnit)},
        {"02. 유닛  치트", 2, "모든 영웅 제거", ACTION(RemoveAllLegendUnit)},
        {"03. 패스 치트", 1, "패스 ID ( -1 이면 모든 패스 )", "TargetPass", &TargetPass},
        {"03. 패스 치트", 2, "패스 보상 초기화", ACTION(ResetPass)},
        {"03. 패스 치트", 2, "패스 프리미엄 구매", ACTION(BuyPassPremium)},
        {"03. 패스 치트", 2, "패스 프리미엄 취소", ACTION(ResetPassPremium)},
        {"07. 기타", 3, "데일리 카운트 초기화", ACTION(InitAdCount)},
        {"10. 스테이지 치트", 1, "플레이 할 챕터", "CheatChapter", &CheatChapter},
        {"10. 스테이지 치트", 1, "플레이 할 스테이지", "CheatStage", &CheatStage},
        {"10. 스테이지 치트", 2, "플레이", ACTION(PlayCheatStage)},
        {"10. 스테이지 치트", 10, "플레이 중인 스테이지 클리어", ACTION(ForceWin)},
        {"10. 스테이지 치트", 11, "플레이 중인 웨이브 클리어", ACTION(ForceWinWave)},
        {"999. 광고 테스트", 0, "전면 광고", ACTION(TestInterstitialAds)},
        {"999. 광고 테스트", 0, "리워드 광고", ACTION(TestRewardAds)},
        {"999. 서버 시간", 0, "로컬 시간 사용", "UseLocalTime", useLocalTime},
    };
    // Categories compare as text, so the zero in "07." matters: "7." would land after "10.". The
    // panel adds a heading whenever the category changes, so equal ones must end up side by side.
    // Being stable, the sort leaves CheatChapter and CheatStage, both 1, in their written order.
    std::ranges::stable_sort(options, {},
                             [](const Option& option) { return std::tie(option.Category, option.Sort); });
    return options;
}

}  // namespace Brackmoor::Game
