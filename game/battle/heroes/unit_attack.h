// Turns the action rows of a hero's table row into play: the attack cycle, the skill that comes every so many
// attacks, and what happens when its piece is placed or a wave starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "game/battle/field/tile.h"
#include "game/battle/units/action_fields.h"
#include "game/battle/units/unit_base.h"

namespace Brackmoor::Game {

// Valid for the current call. One unit may stand in it several times.
using TargetList = std::vector<UnitBase*>;

class UnitAttack : public Component {
public:
    // From the hero's template. An effect is a node that plays when it is activated.
    std::vector<std::string> AttackAudioClips;
    std::string SkillAudioClipName;
    Node* AttackEffectParticle = nullptr;
    Node* SkillEffectParticle = nullptr;
    // Milliseconds between two projectiles of the skill.
    int SkillValue = 0;

    // It neither attacks nor uses its skill: its chain is too short.
    bool IsLock = false;

    void Init(Unit& unit);

    // One frame of each state of the hero.
    void UpdateIdle(Unit& unit);
    void UpdateAttack(Unit& unit);
    void UpdateSkill(Unit& unit);

    // These answer whether it started. The hits come later, from the events of the clip.
    virtual bool Attack(Unit& unit);
    bool Skill(Unit& unit);
    void AttackStart(const std::string& animation, Unit& unit);
    void SkillStart(const std::string& animation, Unit& unit);
    void AttackAction(Unit& unit);
    void SkillAction(Unit& unit);
    void PlayAttackEffect();
    void PlaySkillEffect();

    void StartAction(Unit& unit, const ActionList& rows);
    void PlaceAction(Unit& unit, const ActionList& rows);

    void AddAttackCount() { ++attackCount; }
    void ResetAttackCount() { attackCount = 0; }
    bool CheckAciveSkill() const {
        return activeCount != 0 && attackCount >= 1 && attackCount % activeCount == 0;
    }

    // ---- Choosing targets (target_selection.cpp). A row's own Range replaces the one passed.

    // These may settle the hero's AttackDirection.
    TargetList FindTarget(Unit& unit, const Data::Actions& row, float range) const;
    TileList FindTargetTile(Unit& unit, const Data::Actions& row, float range) const;
    // Before a direct hit: keeps the targets, or chooses again.
    void CheckTarget(Unit& unit, const Data::Actions& row, float range);
    void UpdateDirection(Unit& unit) const;
    // A blast is centred where its target last stood, even when the first hit has just killed it.
    void NoteTargetPositions();

private:
    // The rows of the attack or of the skill, and the projectile of the first.
    struct Move {
        ActionList Rows;
        const Template* Projectile = nullptr;

        static Move From(const std::vector<std::string>& names);
    };

    struct HeldTarget {
        Handle<UnitBase> Unit;
        Vec2 LastPosition;
    };

    void ChooseTargets(Unit& unit, const Data::Actions& row);
    void HoldTargets(const TargetList& chosen);
    void ChooseRocks(Unit& unit, const Data::Actions& row);
    TargetList LiveTargets() const;
    void PlayClip(const std::string& animation, Unit& unit) const;
    void PlayAttackSound() const;
    Task<> FireSkill(Handle<Unit> unit);

    Move attack, skill;
    std::vector<HeldTarget> targets;
    std::vector<Handle<Tile>> targetTiles;
    float attackTimer = 0, skillTimer = 0;
    // The skill comes every `activeCount` attacks; never for 0.
    int activeCount = 0, attackCount = 0;
};

}  // namespace Brackmoor::Game
