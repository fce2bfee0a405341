/*
 * Drives the shared parts of the screens with simulated touches: popups, buttons, the input lock,
 * sounds and long scrolling lists. Most popup tests go through Ask, which opens a question and
 * hands back the task that its answer completes; a tap, a replacement or a destroyed node then
 * settles that task. Frames pass while a test steps them or uses a helper that does, so where a
 * test waits is part of what it checks. The second fixture, with a popup whose sequence throws,
 * covers failures that are reported in the log instead of stopping the screen.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/core/file_faults.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/input/input.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/simple_popup.h"
#include "game/ui/popups/tap_to_close_popup.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/widgets/reusable_scroll_view.h"
#include "tests/support/ui/ui_test.h"

namespace Brackmoor::Game {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;

class Framework : public Testing::UiTest {
protected:
    // Show comes before AwaitResult because a new question answers the one it replaces with false.
    // Taken in this order, the task belongs to the question just shown.
    static Task<bool> Ask(SimplePopup::Action onConfirm = {}) {
        SimplePopup& popup = Open<SimplePopup>();
        popup.Show("Title", "Question", "Yes", "No", std::move(onConfirm));
        return popup.AwaitResult();
    }

    // The handler writes to the fixture's own counter, so several presses in one test add up. The
    // button is returned for tests that go on to set it up further.
    UIButton& AddCountedButton() {
        UIButton& button = Kit::TextButton(AddScreen(), "counted", Kit::Tone::Green);
        button.OnClick.Add([this] { ++clicks; });
        return button;
    }

    // Starts at 0 for each test, since the test library makes a new fixture every time.
    int clicks = 0;
};

TEST_F(Framework, EveryWayOutOfAPopupGivesItsResultAlsoWhileTimeStandsStill) {
    const std::vector<std::tuple<const char*, std::function<void()>, bool>> ways{
        {"confirm", [] { Tap("buttonConfirm"); }, true},
        {"cancel", [] { Tap("buttonCancel"); }, false},
        {"close button", [] { Tap("buttonClose"); }, false},
        {"closed by code", [] { Popups().CloseAllPopup(); }, false},
        {"destroyed", [] { Shown("SimplePopup")->Destroy(); }, false},
    };
    // At scale 0 the scaled clock stands still. A hide that waited on it would never end, and the
    // result would not arrive.
    for (const float scale : {1.0f, 0.0f}) {
        Time::SetScale(scale);
        for (const auto& [name, leave, expected] : ways) {
            SCOPED_TRACE(name);
            Task<bool> result = Ask();
            Settle();
            // Still open after its entrance, so it is the way out below that ends the task and not
            // the opening.
            EXPECT_FALSE(result.IsDone());
            leave();
            Settle();
            ASSERT_TRUE(result.IsDone());
            EXPECT_EQ(result.Result(), expected);
            EXPECT_FALSE(Popups().IsOpenPopup());
        }
    }
}

TEST_F(Framework, ThePopupOfAClassIsHandedOutWhetherOrNotItIsOpen) {
    LoadingPopup* none = nullptr;
    // There are two answers: the return value says whether the popup is open, and the pointer
    // receives the popup of that class. The pointer stays null as long as none has been made.
    EXPECT_FALSE(Popups().IsOpenPopup(none));
    EXPECT_EQ(none, nullptr) << "none was ever made";

    Task<bool> result = Ask();
    Settle();
    SimplePopup* popup = nullptr;
    EXPECT_TRUE(Popups().IsOpenPopup(popup));
    Tap("buttonConfirm");
    Settle();
    SimplePopup* closed = nullptr;
    EXPECT_FALSE(Popups().IsOpenPopup(closed));
    // The popup outlives its closing and is still handed out, so a pointer to it does not show
    // that it is open.
    EXPECT_EQ(closed, popup);
}

TEST_F(Framework, AQuestionThatIsReplacedAnswersFalse) {
    // Both are asked with no frame between them, the left one first. The second takes over the
    // popup, so the single tap below answers only that one.
    Task<bool> first = Ask(), second = Ask();
    Tap("buttonConfirm");
    EXPECT_FALSE(Testing::Await(std::move(first)));
    EXPECT_TRUE(Testing::Await(std::move(second)));
}

TEST_F(Framework, APopupReopenedDuringItsHideOrByItsOwnButtonStaysOpen) {
    Task<bool> result = Ask();
    Settle();
    // No Settle follows, because the popup must be caught in the middle of its hide; the assertion
    // on IsClosing makes sure that it was.
    Press(PointOf("buttonCancel"));
    SimplePopup* closing = nullptr;
    Popups().IsOpenPopup(closing);
    ASSERT_TRUE(closing->IsClosing());

    // Asked during the hide, with a confirm action that asks once more from inside the button's
    // own handler and puts the new task in place of the cancelled one in result.
    Task<bool> next = Ask([&] { result = Ask(); });
    RunSeconds(1);
    // A full second is enough for the interrupted hide to have run out. Had it gone on, the popup
    // would be faded or gone by now.
    EXPECT_EQ(Shown("SimplePopup")->Get<CanvasGroup>()->Alpha, 1);
    Tap("buttonConfirm");
    // The first confirm answers next and opens the third question in the same popup. That one must
    // survive the closing its own button began, and it waits for the second confirm.
    EXPECT_TRUE(next.IsDone());
    EXPECT_FALSE(result.IsDone());
    Tap("buttonConfirm");
    EXPECT_TRUE(result.IsDone());
    EXPECT_FALSE(Shown("SimplePopup"));
}

TEST_F(Framework, ADoubleClickActsOnce) {
    const Task<bool> result = Ask([this] { ++clicks; });
    Settle();
    // Looked up once, before the first press, as the popup starts to leave after it and the button
    // may no longer be found.
    const Vec2 confirm = PointOf("buttonConfirm");
    Press(confirm, 0.02);
    Press(confirm, 0.02);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Framework, OneReleaseEndsTheInputLock) {
    AddCountedButton();
    Popups().SetBlock(true);
    // The lock is a switch and not a count: two calls that set it are undone by one that clears
    // it.
    Popups().SetBlock(true);
    Tap("counted");
    EXPECT_EQ(clicks, 0);
    Popups().SetBlock(false);
    Tap("counted");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Framework, ASlowClickCountsUnlessTheButtonCanBeHeld) {
    UIButton& button = AddCountedButton();
    Settle();
    // With no hold set up, a press of a whole second is still a click.
    Press(PointOf("counted"), 1);
    EXPECT_EQ(clicks, 1);

    std::vector<bool> holds;
    button.HoldDuration = 0.2f;
    button.OnHold.Add([&](bool held) { holds.push_back(held); });
    // The same press now outlasts the 0.2 seconds of the hold. It reports true when the hold
    // begins and false at the release, and it adds no click, so the count stays at 1.
    Press(PointOf("counted"), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(holds, (std::vector{true, false}));
}

TEST_F(Framework, OneClipStartsThreeTimesInHalfASecondAtMost) {
    SoundManager& sound = SoundManager::Instance();
    // Counts the sources that are sounding with this clip, including those started by earlier
    // calls.
    const auto playAndCount = [&](const std::string& clip, int times) {
        for (int i = 0; i < times; ++i) sound.PlayEffect(clip);
        return std::ranges::count_if(
            sound.GetNode().GetAllInChildren<AudioSource>(),
            [&](const AudioSource* source) { return source->IsPlaying() && source->Clip->Name == clip; });
    };
    EXPECT_EQ(playAndCount("sfx_outgame_get_hero", 6), 3);
    // Another clip has a limit of its own, so it starts although the first has used up its three.
    EXPECT_EQ(playAndCount("sfx_outgame_get_reward", 1), 1);
    RunSeconds(0.6);
    // After 0.6 seconds the clip may start again. The three from before are still sounding, so one
    // more makes 4.
    EXPECT_EQ(playAndCount("sfx_outgame_get_hero", 1), 4);
}

// Music that is asked for again, and effects that come back after a pause, keep what the player and the
// screens have set.
TEST_F(Framework, SoundKeepsItsLevelsThroughRepeatedRequests) {
    using Track = SoundManager::BGM;
    struct Case {
        const char* Name;
        std::function<void(SoundManager&)> Steps;
        float MusicVolume;
        // Stays None when the music was started from a clip, even if the same clip is asked for by
        // its kind afterwards, as in the first case.
        Track Current;
        // The level as the mixer holds it: full volume is 0, half is -40 and switched off is -80.
        float EffectsDecibels;
    };
    // Starts the clip itself and not its kind, which is why CurrentBGM has nothing to name.
    const auto lobby = [](SoundManager& sound) {
        sound.PlayBGM(AudioClip::Find("BGM/Lobby"), 0);
        RunSeconds(0.1);
    };
    const Case cases[] = {
        {"a ducked clip asked for by its kind",
         [&](SoundManager& sound) {
             lobby(sound);
             sound.TweenVolumeBGM(0.6f);
             RunSeconds(0.5);
             sound.PlayBGM(Track::Lobby, 0.5f);
         },
         0.6f, Track::None, 0},
        {"a clip fading out asked for again",
         [&](SoundManager& sound) {
             sound.PlayBGM(Track::Lobby, 0);
             // The fade of one second is half done when the music is asked for again. The wait of
             // 1.5 seconds runs past the end of both fades, so a stop left over from the first
             // would show as silence.
             sound.StopBGM(1);
             RunSeconds(0.5);
             sound.PlayBGM(Track::Lobby, 0.5f);
             RunSeconds(1.5);
         },
         1, Track::Lobby, 0},
        {"effects back on at a stored half level",
         [&](SoundManager& sound) {
             lobby(sound);
             // The level is stored before the effects are switched on. Switching on must bring
             // back this half level and not full volume.
             sound.SetVolumeSFX(0.5f);
             sound.SetVolumeSFXForAWhile(true);
         },
         1, Track::None, -40},
        {"effects back on after a pause",
         [&](SoundManager& sound) {
             lobby(sound);
             sound.SetVolumeSFXForAWhile(false);
             EXPECT_EQ(AudioMixer::BusDecibels(AudioBus::Effects), -80);
             sound.SetVolumeSFXForAWhile(true);
         },
         1, Track::None, 0},
    };
    for (const Case& test : cases) {
        SoundManager& sound = SoundManager::Instance();
        // The sound manager is shared by all the cases, so music and effects are put back first;
        // the frame after that lets the stop take hold before the steps begin.
        sound.StopBGM(0);
        sound.SetVolumeSFX(1);
        RunFrames();
        test.Steps(sound);
        const AudioSource& music = *sound.GetNode().Find("AudioSourceBGM")->Get<AudioSource>();
        EXPECT_TRUE(music.IsPlaying()) << test.Name;
        EXPECT_FLOAT_EQ(music.Volume(), test.MusicVolume) << test.Name;
        EXPECT_EQ(sound.CurrentBGM(), test.Current) << test.Name;
        EXPECT_FLOAT_EQ(AudioMixer::BusDecibels(AudioBus::Effects), test.EffectsDecibels) << test.Name;
    }
}

TEST_F(Framework, ALongListKeepsAFewRowsAliveAndDrawsEveryRowInView) {
    ScrollRect& scroll = AddScrollRect(AddScreen(), "list");
    scroll.GetRect().Place({0, 0}, {600, 950});
    auto& list = scroll.GetNode().Add<ReusableScrollView<int>>();
    list.InitScroll(scroll, {"row", [](Node& row) { RectTransform::Of(row); }});
    // The values are all zero and play no part. Each row takes its index as its name, which is how
    // the checks below find it.
    const auto fill = [&](int count, int centerOn) {
        list.Init(
            std::vector<int>(count), [](Node& row, int index, int) { row.Name = Format("row{0}", index); },
            centerOn);
        RunFrames(2);
    };
    const auto expectViewDrawn = [&] {
        const float top = scroll.Content().AnchoredPosition().y;
        // Rows are 100 high and the view is 950. With the top at 49575, the rows from 495 to 505
        // touch the view, 11 in all; the 12 nodes cover that and are reused as the list moves.
        for (int index = static_cast<int>(top / 100); index * 100.0f < top + 950; ++index)
            EXPECT_TRUE(Shown(Format("row{0}", index))) << index;
        EXPECT_EQ(scroll.Content().GetNode().Children().size(), 12u);
    };

    fill(1000, 500);
    EXPECT_NEAR(PointOf("row500").y, PointOf("list").y, 1);
    const Vec2 start = PointOf("list");
    Input::PushPress(start);
    // Steps of 37 do not divide 100, so the edges of the view fall at changing places within a
    // row, and the rows are checked after every step.
    for (float moved = 0; moved < 900; moved += 37) {
        Input::PushMove(start + Vec2(0, moved));
        RunFrames();
        expectViewDrawn();
    }
    Input::PushRelease(start + Vec2(0, 900));
    // A centred row is out of view after 525, half the view plus half a row, and the drag went
    // well beyond that.
    EXPECT_FALSE(Shown("row500"));

    RunFrames();
    // The list is now far shorter than the position it was scrolled to. It has to come back to its
    // new end, where row19 is the last row.
    fill(20, -1);
    expectViewDrawn();
    EXPECT_TRUE(Shown("row19"));
}

// A popup that the player closes once its sequence is over, whose sequence fails: at once, or after a frame.
class FailingPopup : public TapToClosePopup {
public:
    static FailingPopup& Build() {
        Node& root = AddCanvas(Node::Create("Screen"), "canvas").GetNode();
        FailingPopup& popup = root.Add<FailingPopup>();
        popup.BuildTouchArea(root);
        return popup;
    }
    void Show(bool atOnce) {
        HoldOpenDuring([atOnce] { return Fail(atOnce); });
    }
    using TapToClosePopup::IsBusy;

private:
    // The co_await makes this a coroutine even when it is not reached, so the exception ends up in
    // the task and does not come out of the call.
    static Task<> Fail(bool atOnce) {
        if (!atOnce) co_await NextFrame();
        throw IOException("cannot read reward.ogg: Too many open files");
    }
};

// Faults that are logged on purpose, which the screens' own fixture would take for mistakes.
class Faults : public Testing::GameTest {
protected:
    void TearDown() override {
        // A read fault is not tied to the fixture, so it is lifted here too, for a test that stops
        // early.
        FileFaults::FailReads("");
        GameTest::TearDown();
    }
};

TEST_F(Faults, APopupWhoseSequenceFailsSaysWhyAndCanBeClosed) {
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "at once" : "after a frame");
        FailingPopup& popup = FailingPopup::Build();
        popup.Show(atOnce);
        Task<bool> result = popup.AwaitResult();
        // Enough frames for the failure that comes after one frame to have happened as well.
        RunFrames(2);
        EXPECT_FALSE(popup.IsBusy());
        popup.OnClickClose();
        EXPECT_TRUE(Testing::Await(std::move(result)));
    }
    const std::string line =
        "FailingPopup could not finish what it shows: cannot read reward.ogg: Too many open files\n";
    // One line for each of the two rounds: a failure is logged once, whether it comes at once or
    // later.
    EXPECT_EQ(log.Errors(), line + line);
}

// The sound is told once, however often it is asked for, and plays as soon as its file can be read.
TEST_F(Faults, ASoundThatCannotBeReadIsSkipped) {
    const std::string clip = "sfx_ingame_item_lightning";
    FileFaults::FailReads(clip);
    SoundManager& sound = SoundManager::Instance();
    sound.PlayEffect(clip);
    sound.PlayEffect(clip);
    EXPECT_FALSE(sound.IsPlayEffect(clip));
    EXPECT_THAT(log.Errors(), testing::MatchesRegex("a sound is skipped: cannot read .*/" + clip +
                                                    "\\.[a-z]+: Too many open files\n"));
    FileFaults::FailReads("");
    // The earlier failure is not remembered: the same name is read again on the next request.
    sound.PlayEffect(clip);
    EXPECT_TRUE(sound.IsPlayEffect(clip));
}

}  // namespace
}  // namespace Brackmoor::Game
