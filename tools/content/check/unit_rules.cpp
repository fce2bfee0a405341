/*
 * Checks the units, their actions and the shapes of their pieces. CheckUnits asks for the gate
 * keeper first, then goes through the unit and action tables, and last through the shape families.
 * Units name actions, and actions can name further actions, units and templates; each link is
 * looked up from the row that holds it, so no chain has to be followed.
 */
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "tools/content/check/rules.h"

namespace Content {
namespace {

using Data::ActionType;

constexpr int GateKeeper = 1;
constexpr size_t ShopSlots = 3;
// The shop never draws the first ten shapes of five cells.
constexpr size_t UndrawnCommon5 = 10;

// The numbers are minimums, and extra fields pass. A caller has to test the result before it reads
// a field by index.
bool HasFields(const Subject& row, const Data::Actions& action, size_t texts, size_t integers,
               size_t floats) {
    return row.Expect(action.StringFields.size() >= texts && action.IntFields.size() >= integers &&
                          action.FloatFields.size() >= floats,
                      fmt::format("its ActionType needs {} StringFields, {} IntFields and {} FloatFields",
                                  texts, integers, floats));
}

// The type of an action decides what its untyped fields mean. Where fields are read further, a
// failed HasFields ends the case, since an index into a list that is too short would be undefined.
void CheckParameters(const Catalogue& all, const Subject& row, const Data::Actions& action) {
    switch (action.ActionType) {
        case ActionType::Damage: HasFields(row, action, 0, 1, 1); break;
        case ActionType::StatusEffect:
        case ActionType::ChainCheck:
            if (!HasFields(row, action, 1, 1, 1)) break;
            row.Expect(Engine::ParseEnum<Data::StatusEffectType>(action.StringFields[0]).has_value(),
                       action.StringFields[0] + " is no status effect");
            break;
        case ActionType::Action:
            // Every string is the name of an action, not just the first that HasFields asks for.
            if (HasFields(row, action, 1, 0, 0)) row.NeedsEach(all.Actions, action.StringFields);
            break;
        case ActionType::RepeatToTarget:
            if (HasFields(row, action, 1, 1, 1)) row.NeedsEach(all.Actions, action.StringFields);
            break;
        case ActionType::ChainLock: HasFields(row, action, 0, 1, 0); break;
        case ActionType::SpawnSubUnit:
            // The first integer is the id of the unit to spawn; the second only has to be there.
            if (HasFields(row, action, 0, 2, 0)) row.Needs(all.Units, action.IntFields[0]);
            break;
        default: break;
    }
}

void CheckAction(const Catalogue& all, const Data::Actions& action) {
    using enum Data::TargetType;
    const Subject row = all.At(all.Actions, action);
    CheckParameters(all, row, action);
    if (!action.Projectile.empty()) row.NeedsTemplate("Projectiles/" + action.Projectile);
    if (!action.TargetEffect.empty()) row.NeedsTemplate("Fx/" + action.TargetEffect);
    // Reads as "if it is a ChainCheck, it must be Eternal"; all other types pass.
    row.Expect(action.ActionType != ActionType::ChainCheck || action.Eternal,
               "a ChainCheck must be Eternal, or its bonus ends with the first wave");

    // For these two target types TargetValue is the id of a unit; for others it is not looked up.
    const bool picksByUnit = action.TargetType == AllUnits || action.TargetType == RangeUnits;
    if (picksByUnit) row.Needs(all.Units, action.TargetValue);
    // Chain shares the rule about the team but not the lookup.
    if (picksByUnit || action.TargetType == Chain) {
        row.Expect(action.TargetTeam != Data::TargetTeam::Enemy, "its TargetType only finds heroes");
    }
}

// A unit needs its icon, the icon's statue, a face and the first idle frame of its card. For a
// unit 12 of the grade Unique these last two are face_12 and unique_12_Idle_00.
void CheckPictures(const Subject& row, const Data::Unit& unit) {
    row.NeedsSprite(unit.IconAtlas, unit.IconNameId);
    row.NeedsSprite(unit.IconAtlas, unit.IconNameId + "_statue");
    row.NeedsSprite("UnitProfile_01", fmt::format("face_{}", unit.Id));
    // Legend and Unique have atlases of their own; every other grade shares Unit_01.
    const char* cards = unit.Grade == Data::UnitGrade::Legend   ? "SpecialUnit_01"
                        : unit.Grade == Data::UnitGrade::Unique ? "UniqueUnit_01"
                                                                : "Unit_01";
    row.NeedsSprite(cards,
                    fmt::format("{}_{}_Idle_00", Engine::ToLower(Engine::EnumName(unit.Grade)), unit.Id));
}

void CheckUnit(const Catalogue& all, const Data::Unit& unit) {
    const Subject row = all.At(all.Units, unit);
    row.NeedsText(unit.NameId);
    row.NeedsText(unit.DescriptionId);
    CheckPictures(row, unit);
    for (const auto& actions : {unit.PlaceAction, unit.StartAction, unit.AttackAction, unit.SkillAction01}) {
        row.NeedsEach(all.Actions, actions);
    }
    // A unit without an attack may leave the speed at zero. With one, CheckHit in the template
    // rules multiplies by it, and zero would let any hit pass as in time.
    row.Expect(unit.AttackAction.empty() || unit.AttackSpeed > 0, "it attacks, so it needs an AttackSpeed");
    // A skill is only accepted when it is triggered by a count of attacks, and that count must be
    // above zero.
    row.Expect(unit.SkillAction01.empty() ||
                   (unit.SkillType01 == Data::SkillType::AttackCount && unit.SkillValue01 > 0),
               "SkillAction01 needs SkillType01 AttackCount and a SkillValue01");
    // The gate keeper needs no item. A rule that should hold for it as well has to stand above
    // this return.
    if (unit.Id == GateKeeper) return;
    const Data::Item* item = row.Needs(all.Items, unit.Id);
    // A missing item has been reported by Needs and passes here.
    row.Expect(!item || item->ItemType == Data::ItemType::Unit, "its item is not of the type Unit");
}

void CheckShapes(const Catalogue& all) {
    const Subject file = all.At((all.Folder / "settings/ScriptableObjects/TowerGridSO.json").string());
    // Shared by all calls of checkFamily, so an Id must be unique across the families and not just
    // within one.
    std::set<int> ids;
    const auto checkFamily = [&](std::string_view name, const std::vector<Data::GridsData>& shapes,
                                 size_t least) {
        file.Expect(shapes.size() >= least, fmt::format("{} needs at least {} shapes", name, least));
        for (const Data::GridsData& shape : shapes) {
            file.Expect(ids.insert(shape.Id).second, fmt::format("two shapes have the Id {}", shape.Id));
            file.Expect(!shape.Grids.empty(), fmt::format("shape {} has no cells", shape.Id));
        }
    };
    checkFamily("CommonTowers", all.Shapes.CommonTowers, ShopSlots);
    // 3 slots and the 10 shapes that are never drawn make at least 13.
    checkFamily("Common5Towers", all.Shapes.Common5Towers, ShopSlots + UndrawnCommon5);
    checkFamily("RareTowers", all.Shapes.RareTowers, ShopSlots);
    checkFamily("EpicTowers", all.Shapes.EpicTowers, ShopSlots);
    // CheckLegendBlocks measures the legends' places on the maps by the first of these.
    checkFamily("SpecialTowers", all.Shapes.SpecialTowers, 1);
    for (const Data::GridsData& shape : all.Shapes.SpecialTowers) {
        // An empty shape is already reported, and front() must not be called on it.
        // CheckLegendBlocks lays the offsets out from the cell it finds first.
        file.Expect(shape.Grids.empty() || shape.Grids.front() == Engine::Vec2Int(0),
                    "a legend's first cell is (0, 0)");
    }
}

}  // namespace

void CheckUnits(const Catalogue& all) {
    // CheckUnit sees only the rows that exist, so the absence of this one has to be asked for
    // separately.
    all.At(all.Units).Needs(all.Units, GateKeeper);
    for (const Data::Unit& unit : all.Units) CheckUnit(all, unit);
    for (const Data::Actions& action : all.Actions) CheckAction(all, action);
    CheckShapes(all);
}

}  // namespace Content
