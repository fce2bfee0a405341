// The vocabulary of tutorials, events and daily limits. The values are stored in tables and saves.
#pragma once

#include <boost/describe/enum.hpp>

namespace Brackmoor::Data {

// What one step of a stage tutorial does.
enum class TutorialStep {
    HideMessage = 0,
    ShowMessage = 1,
    ShowUnitFinger = 2,
    ShowStartButtonFinger = 3,
    ShowBlackBack = 4,
    HideBlackBack = 5,
    HideAll = 9,
    HighlightOnSpawn = 11,
    HighlightOffSpawn = 12,
    HighlightOnGoal = 13,
    HighlightOffGoal = 14,
    WaitTouch = 21,
    Wait = 22,
    WaitButton = 23,
    WaitAction = 24,
    PlayEvent = 30,
    ShowObject = 31,
    HideObject = 32,
    UseItem = 41,
    GamePause = 51,
    GameRelease = 52,
};
BOOST_DESCRIBE_ENUM(TutorialStep, HideMessage, ShowMessage, ShowUnitFinger, ShowStartButtonFinger,
                    ShowBlackBack, HideBlackBack, HideAll, HighlightOnSpawn, HighlightOffSpawn,
                    HighlightOnGoal, HighlightOffGoal, WaitTouch, Wait, WaitButton, WaitAction, PlayEvent,
                    ShowObject, HideObject, UseItem, GamePause, GameRelease)

// What a lobby panel's event asks of the player.
enum class GameEventCondition {
    None = 0,
    Ads = 1,
};
BOOST_DESCRIBE_ENUM(GameEventCondition, None, Ads)

// A game event; its number is the id of its row.
enum class GameEventKind {
    None = 0,
    WinStreak = 1,
};
BOOST_DESCRIBE_ENUM(GameEventKind, None, WinStreak)

// Where a game event stands. It is Completed until its reward is given, then EndCompleted.
enum class GameEventState {
    None = 0,
    Activate = 1,
    Completed = 2,
    EndCompleted = 3,
    EndTimeOver = 4,
    EndFailed = 5,
};
BOOST_DESCRIBE_ENUM(GameEventState, None, Activate, Completed, EndCompleted, EndTimeOver, EndFailed)

// What a waiting time leads to.
enum class TimeEventKind {
    GetHero = 0,
};
BOOST_DESCRIBE_ENUM(TimeEventKind, GetHero)

// An action limited per day. Tables and saves hold these by name.
enum class DailyResetKind {
    Daily_Event_Map_Reroll = 0,
    Daily_Ads_Charge_Stamina = 1,
};
BOOST_DESCRIBE_ENUM(DailyResetKind, Daily_Event_Map_Reroll, Daily_Ads_Charge_Stamina)

}  // namespace Brackmoor::Data
