/*
 * Turns the descriptions in the data directory into functions that build node trees, and registers
 * each under its path. Each JSON file is read into a map from path to data, and each entry is
 * bound to the build function of its family. Units and monsters share the clip sets: an event in a
 * clip names an operation, and AddAnimator ties that name to a function of the object being built.
 * Tiles and towers have no data file and are described as pools instead.
 */
#include "game/battle/battle_templates.h"

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/program.h"
#include "engine/input/collider.h"
#include "engine/render/atlas.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/physics_layers.h"
#include "game/battle/field/tile_controller.h"
#include "game/battle/heroes/gate_keeper_unit.h"
#include "game/battle/heroes/projectile.h"
#include "game/battle/heroes/sub_unit_wild.h"
#include "game/battle/heroes/unique_unit.h"
#include "game/battle/template_data.h"
#include "game/battle/towers/tower_controller.h"
#include "game/common/constant.h"
#include "game/ui/widgets/sorting_group_helper.h"

namespace Brackmoor::Game {
namespace {

// What the events of a clip may call, by name.
using Operations = std::map<std::string, std::function<void(int)>>;

// A parse error is thrown again with the path of the file, because the parser sees only the text.
// Errors from reading the file itself pass through unchanged.
template <class T>
std::map<std::string, T> ReadData(const char* name) {
    const std::filesystem::path file = ShareDirectory() / "data" / name;
    try {
        return FromJsonText<std::map<std::string, T>>(ReadFile(file));
    } catch (const JsonException& error) {
        throw InvalidDataException(file.string() + ": " + error.Message());
    }
}

// The file is read at the first call and kept until the program ends, so the returned reference
// stays valid.
const ClipSet& ClipsNamed(const std::string& name) {
    static const auto sets = ReadData<ClipSet>("clips.json");
    if (!sets.contains(name)) throw InvalidDataException("clips.json has no set " + name);
    return sets.at(name);
}

// A clip with a speed parameter follows `attackSpeed`.
Animator& AddAnimator(Node& node, const ClipSet& clips, const Operations& operations,
                      const float* attackSpeed = nullptr) {
    // The setters below hold this reference, so the animator has to stay at its address.
    Animator& animator = node.Add<Animator>();
    for (const auto& [state, data] : clips) {
        // Null means the normal speed. The pose function sets 1 explicitly in that case, since all
        // states share one animator and the speed of an attack would otherwise carry over into the
        // next state.
        const float* const speed = data.SpeedParameter.empty() ? nullptr : attackSpeed;
        Clip clip{.Length = data.Length,
                  .Pose = [&animator, speed](float) { animator.Speed = speed ? *speed : 1; },
                  .Loop = data.Loop,
                  .Next = data.Next};
        for (const ClipEventData& event : data.Events) {
            if (!operations.contains(event.Name))
                throw InvalidDataException("clips.json names the unknown event " + event.Name);
            // The operation is copied and its value bound, so the clip does not depend on the
            // table, which may be a temporary.
            clip.Events.push_back({event.Time, std::bind_front(operations.at(event.Name), event.Value)});
        }
        animator.AddClip(state, std::move(clip));
    }
    return animator;
}

// The table holds pointers to the frames and references to the body's events, so both must live as
// long as the animator that uses it. The Draw operations take the event's value, while the
// ByAnimation ones ignore it and only raise an event.
Operations OperationsOf(DirectionSpriteAnimation_Unit& frames, UnitBody& body) {
    using Frames = DirectionSpriteAnimation_Unit;
    const auto raise = [](Event<>& event) { return [&event](int) { event.Raise(); }; };
    return {{"DrawIdle", std::bind_front(&Frames::DrawIdle, &frames)},
            {"DrawAttack", std::bind_front(&Frames::DrawAttack, &frames)},
            {"DrawSkill", std::bind_front(&Frames::DrawSkill, &frames)},
            {"DrawAttackStart", std::bind_front(&Frames::DrawAttackStart, &frames)},
            {"DrawAttackLoop", std::bind_front(&Frames::DrawAttackLoop, &frames)},
            {"DrawStatue", std::bind_front(&Frames::DrawStatue, &frames)},
            {"AttackByAnimation", raise(body.OnAttack)},
            {"SkillByAnimation", raise(body.OnSkill)},
            {"PlayAttackEffectByAnimation", raise(body.OnPlayAttackEffect)},
            {"PlaySkillEffectByAnimation", raise(body.OnPlaySkillEffect)}};
}

// The attack component is returned as its base, so that BuildUnit fills in sounds and intervals
// the same way for every class. A gate keeper's attack is added first because the unit takes it in
// its constructor. A class not listed here gets a plain attack and no unit component.
UnitAttack& AddFighter(Node& root, UnitClass kind) {
    if (kind == UnitClass::GateKeeperUnit) {
        GateKeeperUnitAttack& attack = root.Add<GateKeeperUnitAttack>();
        root.Add<GateKeeperUnit>(attack);
        return attack;
    }
    if (kind == UnitClass::Unit) root.Add<Unit>();
    if (kind == UnitClass::SubUnitWild) root.Add<SubUnitWild>();
    if (kind == UnitClass::UniqueUnit) root.Add<UniqueUnit>();
    return root.Add<UnitAttack>();
}

// The root is on the first cell, and the body in the middle of all of them.
void BuildUnit(const UnitTemplateData& data, Node& root) {
    // Half a tile for each cell beyond the first: size 1 gives 0, size 2 gives one half tile on
    // both axes, and size 3 gives two.
    const Vec2 middle(static_cast<float>(data.Size - 1) * Constant::TileHalfSize);
    Node& bodyNode = root.AddChild("body");
    bodyNode.SetLocalPosition(middle);
    UnitBody& body = bodyNode.Add<UnitBody>();
    body.TransformShoot = &bodyNode.AddChild("TransformShoot");
    body.TransformShoot->SetLocalPosition(data.Shoot);

    UnitTile& cells = root.Add<UnitTile>();
    for (int i = 0; i < data.Size * data.Size; ++i) {
        // Row by row from the bottom left: with size 2, the indices 0 to 3 give the cells (0,0),
        // (1,0), (0,1) and (1,1).
        const Vec2 cell = Vec2(i % data.Size, i / data.Size) * Constant::TileSize;
        cells.TileTransforms.emplace_back(&root.AddChild("anchor"))->SetLocalPosition(cell);

        // Every plate of a piece lies under every one of its heroes.
        Node& plate = bodyNode.AddChild("plate");
        // The plate hangs from the body, which is already shifted to the middle, so that shift is
        // taken off again to land on the cell.
        plate.SetLocalPosition(cell - middle);
        plate.Add<SortingGroup>();
        plate.Add<SortingGroupHelper>(-8000);
        body.Plates.push_back(&plate.Add<SpriteRenderer>(RequireSprite("plate_shop")));
    }

    Node& picture = bodyNode.AddChild("character");
    picture.Add<SortingGroup>();
    DirectionSpriteAnimation_Unit& frames = picture.Add<DirectionSpriteAnimation_Unit>();
    frames.Character = &picture.Add<SpriteRenderer>();
    // The address of the speed is kept, so a later change to it takes effect while the clips play.
    body.Ani = &AddAnimator(picture, ClipsNamed(data.Clips), OperationsOf(frames, body), &body.AtkSpeed);
    body.Ani->DefaultState = "Idle";

    UnitAttack& attack = AddFighter(root, data.Class);
    attack.AttackAudioClips = data.AttackSounds;
    attack.SkillAudioClipName = data.SkillSound;
    attack.SkillValue = data.SkillInterval;
    // The effect is optional: without a template of that name the pointer is left as it was.
    if (const Template* effect = Resources::FindTemplate("Fx/" + data.SkillEffect))
        attack.SkillEffectParticle = &effect->InstantiateInactive(&bodyNode);

    root.Layer = PhysicsLayer::Units;
    // The box covers the whole square of cells, so it is centered on the middle and not on the
    // root.
    if (data.Class != UnitClass::SubUnitWild)
        root.Add<BoxCollider>(Vec2(static_cast<float>(data.Size) * Constant::TileSize), middle);
}

void BuildMonster(const MonsterTemplateData& data, Node& root) {
    using Frames = DirectionSpriteAnimation_Mon;
    Node& bodyNode = root.AddChild("body");
    MonsterBody& body = bodyNode.Add<MonsterBody>(bodyNode);
    Frames& frames = root.Add<Frames>();
    frames.Character = &body.Picture();
    frames.AtlasName = data.Atlas;
    // No attack speed is passed, so every monster clip plays at speed 1, even one with a speed
    // parameter.
    AddAnimator(root, ClipsNamed(data.Clips),
                {{"DrawSpawn", std::bind_front(&Frames::DrawSpawn, &frames)},
                 {"DrawMove", std::bind_front(&Frames::DrawMove, &frames)},
                 {"DrawHide", std::bind_front(&Frames::DrawHide, &frames)}});
    // Added last, since it needs both the body and the frames.
    root.Add<Monster>(body, frames);
}

void BuildProjectile(const ProjectileTemplateData& data, Node& root) {
    root.Add<SpriteRenderer>(RequireSprite(data.Sprite), Sorting{"Effect"});
    root.Add<Projectile>(ProjectileInfo{data.Speed, data.ArcHeight});
}

// A flip-book that starts over whenever it is activated. One that does not loop ends blank.
void BuildEffect(const EffectTemplateData& data, Node& root) {
    // Sprites are numbered from 00 with two digits. One more entry follows the last of them, for
    // the moment when the time reaches exactly 1: the first sprite in a loop, otherwise none. This
    // also keeps the list from being empty when there are no frames.
    std::vector<const Sprite*> frames;
    for (int i = 0; i < data.Frames; ++i)
        frames.push_back(RequireSprite(Format("{0}_{1:D2}", data.Sprite, i)));
    frames.push_back(data.Loop && !frames.empty() ? frames.front() : nullptr);

    root.Add<SortingGroup>(Sorting{"Effect"});
    std::vector<SpriteRenderer*> copies;
    const Vec2 spacing = frames.front() ? frames.front()->Bounds().Size() : Vec2(0);
    for (int i = 0; i < data.Grid.x * data.Grid.y; ++i) {
        Node& copy = root.AddChild("frame");
        // Centers the grid on the root. A grid of 3 by 2 puts its columns at -1, 0 and 1 and its
        // rows at -0.5 and 0.5, in units of the first sprite's size.
        copy.SetLocalPosition((Vec2(i % data.Grid.x, i / data.Grid.x) - Vec2(data.Grid - 1) / 2.0f) *
                              spacing);
        copies.push_back(&copy.Add<SpriteRenderer>());
    }

    Animator& animator = root.Add<Animator>();
    animator.DefaultState = "Play";
    // Both lists are captured by value, because they are locals and the clip plays after this
    // function has returned. With 4 sprites the list has 5 entries, so t = 0.5 shows entry 2 and
    // only t = 1 reaches entry 4.
    const auto showFrame = [frames, copies](float t) {
        for (SpriteRenderer* copy : copies)
            copy->Sprite = frames[static_cast<std::size_t>(t * static_cast<float>(frames.size() - 1))];
    };
    animator.AddClip("Play", {.Length = data.Length, .Pose = showFrame, .Loop = data.Loop});
}

// Each entry is copied into its build function, since the map that was read is gone after the
// loop.
template <class T>
void RegisterFamily(const char* file, void (*build)(const T&, Node&)) {
    for (const auto& [path, data] : ReadData<T>(file))
        Resources::Register(path, std::bind_front(build, data));
}

}  // namespace

void RegisterBattleTemplates() {
    RegisterFamily("effects.json", BuildEffect);
    RegisterFamily("projectiles.json", BuildProjectile);
    RegisterFamily("monsters.json", BuildMonster);
    RegisterFamily("units.json", BuildUnit);
}

// The 441 tiles equal 21 times 21, the cells of a 19 by 19 field with its border ring.
std::vector<PoolItemInfo> BattlePools() {
    const auto pool = [](const char* name, int count, std::function<void(Node&)> build) {
        return PoolItemInfo{name, count, {name, std::move(build)}};
    };
    return {pool(FieldManager::Str_Tile, 441, TileController::Build),
            pool(TowerController::PoolName, 10, [](Node& root) { root.Add<TowerController>(); })};
}

}  // namespace Brackmoor::Game
