// The few flags of the game that last as long as the process.
#pragma once

namespace Brackmoor::Game {

struct GameManager {
    static inline int VersionQA = 1;

    // With both above 0, the game scene plays that stage in place of the current one.
    static inline bool CheatPlay = false;
    static inline int CheatChapter = -1, CheatStage = -1;

    // The stage last played in this run, or -1.
    static inline int PlayedChapter = -1, PlayedStage = -1;

    static void SavePlayed(int chapter, int stage) {
        PlayedChapter = chapter;
        PlayedStage = stage;
    }
};

}  // namespace Brackmoor::Game
