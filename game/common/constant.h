// Constants shared across the game.
#pragma once

namespace Brackmoor::Constant {

// Preference keys
inline constexpr const char* PREFS_BGM = "BGM";
inline constexpr const char* PREFS_SFX = "SFX";
inline constexpr const char* PREFS_FOUND_TILES = "Found_Tiles";
inline constexpr const char* PREFS_TUTORIAL_HERO = "Show_Tutorial_Hero";
// Holds the number of a LocalizationLanguage. Under another key the stored choice would not be
// found, and LocalizationManager::Init would go back to the device's language.
inline constexpr const char* SELECT_LANGUAGE = "SelectLanguage";
inline constexpr const char* DebugModeKey = "Game_DebugMode";

// Text pieces
inline constexpr const char* STR_SPACE = " ";
inline constexpr const char* STR_EMPTY = "";
inline constexpr const char* STR_COMMA = ",";
inline constexpr const char* STR_HYPHEN = "-";
inline constexpr const char* STR_UNDERBAR = "_";
inline constexpr const char* STR_COLON = ":";
// A real line feed, one character long. Localized texts may instead write it as \n or #n, which
// ReplaceSpecialCharacter converts.
inline constexpr const char* STR_LINE = "\n";
inline constexpr const char* STR_HASH = "#";

// Text formats
inline constexpr const char* STR_SLUSH2 = "{0} / {1}";
inline constexpr const char* STR_COUNT = "x{0}";
// The percent sign is plain text and nothing is multiplied, so the argument must already be in per
// cent: 50 gives 50%, while 0.5 gives 0.5%.
inline constexpr const char* STR_RATE = "{0}%";

// Sorting layers, atlases and parts of sprite names
inline constexpr const char* STR_Statue = "_statue";
inline constexpr const char* Str_Field = "Field";
inline constexpr const char* Str_Unit = "Unit";
inline constexpr const char* ATLAS_BossProfile = "BossProfile";
inline constexpr const char* SpriteAtlas_UnitProfile_01 = "UnitProfile_01";
inline constexpr const char* STR_Front = "front";
inline constexpr const char* STR_Back = "back";
inline constexpr const char* STR_Left = "left";
inline constexpr const char* STR_Right = "right";

// The play
inline constexpr float TileSize = 0.5f;  // world units
// Must stay half of TileSize (0.5 / 2 = 0.25); it is written out by hand, so change both together.
inline constexpr float TileHalfSize = 0.25f;
inline constexpr float AttackCoolTime = 1.0f;  // seconds
inline constexpr int COUNT_BOSS_HEART = 3;

// Colours
inline constexpr const char* STR_COLOR_WHITE = "#FFFFFF";
inline constexpr const char* STR_COLOR_RED = "#C7424F";
inline constexpr const char* STR_COLOR_VERYEASY = "#5C8BA8";
inline constexpr const char* STR_COLOR_EASY = "#658D78";
inline constexpr const char* STR_COLOR_NORMAL = "#5A5888";
// The same colour as STR_COLOR_RED, but a constant of its own: changing one leaves the other as it
// is.
inline constexpr const char* STR_COLOR_HARD = "#C7424F";
inline constexpr const char* STR_COLOR_VERYHARD = "#621748";
inline constexpr const char* WinStreak_01 = "#ffffe0";
inline constexpr const char* WinStreak_02 = "#c77369";
inline constexpr const char* WinStreak_03 = "#b8b4b2";
inline constexpr const char* WinStreak_04 = "#f2a561";
inline constexpr const char* WinStreak_05 = "#c7424f";

// The highest success rate, in per cent, of each difficulty band
inline constexpr int LEVEL_VERYEASY = 99;
inline constexpr int LEVEL_EASY = 90;
// Each band starts just above the limit of the next harder one. A rate of 60 is over LEVEL_HARD
// (50) and within 80, so it belongs here; 80 still does, and 81 falls under LEVEL_EASY.
inline constexpr int LEVEL_NRLMAL = 80;
inline constexpr int LEVEL_HARD = 50;
inline constexpr int LEVEL_VERYHARD = 20;

}  // namespace Brackmoor::Constant
