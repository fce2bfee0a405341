/*
 * Keeps the changing state of a cell: its table rows, its rock and the wave that opens it. Init
 * sets these, SetWave and Damaged change them in play, and both pass the visible result on to the
 * TileController, which must be set by then. The tests for placing and walking combine the skill
 * row with this state.
 */
#include "game/battle/field/tile.h"

#include <algorithm>

#include "game/battle/field/tile_controller.h"
#include "game/common/util.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

bool Rock::Damaged(float damage) {
    Hp = std::max(0.0f, Hp - damage);
    return Destroyed();
}

void Tile::Init(const Data::Tile& row, const Data::TileSkill& skill) {
    TileData = &row;
    TileSkillData = &skill;
    OpenWave = 0;
    Rock.reset();
    if (skill.intValue <= 0) return;
    // With a value of 3 the cell stays closed through wave 3 and opens in wave 4.
    if (skill.SkillKind == Data::TileSkillKind::RemoveByWave) OpenWave = skill.intValue + 1;
    if (skill.SkillKind == Data::TileSkillKind::RemoveByAttack) Rock.emplace().Init(skill.intValue);
}

void Tile::Dispose() {
    TileData = nullptr;
    TileSkillData = nullptr;
    if (TileController) TileController->Release();
    Clear();
}

std::span<const int> Tile::Buffs() const {
    return TileSkillData ? std::span(TileSkillData->Buffs) : std::span<const int>();
}

int Tile::RangeBonus() const {
    const Data::Buff* buff = nullptr;
    return Util::HaveBuff(Buffs(), Data::BuffKind::AtkRange, buff) ? buff->BuffValue : 0;
}

Vec2 Tile::WorldPosition() const {
    return TileController ? TileController->GetNode().Position() : Position;
}

bool Tile::IsPossiblePlace(bool waterPlace) const {
    // A cell without a skill row suits everyone; a broken rock helps land units only.
    const bool suits =
        !TileSkillData || (waterPlace ? TileSkillData->IsWater : TileSkillData->IsPlace || HasBrokenRock());
    return suits && IsFree();
}

bool Tile::IsWaitingForWave() const {
    const GameSceneManager* const play = GameSceneManager::Existing();
    // Without a running play, a closed cell goes on waiting.
    return OpenWave > 0 && (!play || play->Wave() < OpenWave);
}

void Tile::SetWave(int wave) {
    if (OpenWave <= 0) return;
    // At OpenWave 4, wave 3 shows a 1; in wave 4 the count of 0 clears the text, and the cell
    // opens.
    TileController->SetCount(OpenWave - wave, true);
    if (wave >= OpenWave) Open();
}

void Tile::Open() {
    TileController->NullSprite();
    OpenWave = 0;
}

void Tile::Damaged(float damage) {
    if (!Rock) return;
    if (Rock->Damaged(damage)) {
        TileController->SetSprite(TileKind(), 0, -1);
        SoundManager::Instance().PlayEffect("sfx_ingame_tile_rock_break");
    } else {
        TileController->SetColor(Colors::Red);
    }
    SoundManager::Instance().PlayHitEffect();
}

}  // namespace Brackmoor::Game
