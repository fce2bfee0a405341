/*
 * Checks the JSON templates and the clips, sprites and sounds they lead to. CheckTemplates first
 * takes each template by itself, then starts from the units, the monsters and the bosses, since
 * the sprites a clip needs depend on who plays it. Fields are read without asking first whether
 * they exist, so that code has to run inside Guarded, which turns a JSON exception into a reported
 * problem.
 */
#include <functional>

#include "engine/core/strings.h"
#include "tools/content/check/rules.h"

namespace Content {
namespace {

using Engine::Json;

constexpr int MonsterLooks = 4;

// A field that is missing or of another type is a problem like any other.
void Guarded(const Subject& subject, const std::function<void()>& check) {
    // An exception ends only this check: what follows in it is skipped, and the caller goes on
    // with its next subject.
    try {
        check();
    } catch (const Json::exception& error) {
        subject.Expect(false, error.what());
    }
}

void CheckFrames(const Subject& subject, const Json& clips, const std::string& atlas,
                 const std::string& character) {
    // The events that draw a picture, with the word it has in the sprite's name. DrawMove shares
    // the idle pictures.
    static const std::map<std::string, std::string> WithFacing{
        {"DrawIdle", "idle"}, {"DrawMove", "idle"}, {"DrawAttack", "attack"}, {"DrawSkill", "skill"}};
    static const std::map<std::string, std::string> WithoutFacing{
        {"DrawStatue", "statue"}, {"DrawSpawn", "spawn"}, {"DrawHide", "hide"}};
    // A set, so that a frame drawn by several events or clips is asked for once.
    std::set<std::string> frames;
    for (const Json& clip : clips) {
        for (const Json& event : clip.at("Events")) {
            const auto name = event.at("Name").get<std::string>();
            const int frame = event.at("Value");
            // For the character 12, a DrawSpawn of 3 needs 12_spawn_03, while a DrawMove of 3
            // needs 12_idle_front_03 and the same for back, left and right. Events in neither
            // table, such as hits, draw nothing and are passed over.
            if (WithoutFacing.contains(name))
                frames.insert(fmt::format("{}_{:02}", WithoutFacing.at(name), frame));
            if (!WithFacing.contains(name)) continue;
            for (const char* facing : {"front", "back", "left", "right"}) {
                frames.insert(fmt::format("{}_{}_{:02}", WithFacing.at(name), facing, frame));
            }
        }
    }
    for (const std::string& frame : frames)
        subject.NeedsSprite(atlas, fmt::format("{}_{}", character, frame));
}

// The clip that the first of the actions plays; none when it plays none.
const Json* ClipOf(const Catalogue& all, const Subject& row, const Json& clips,
                   const std::vector<std::string>& actions) {
    // An unknown action gives null without a report, since CheckUnit already looks up every action
    // of a unit. A known action whose clip is absent is reported here.
    const Data::Actions* first = actions.empty() ? nullptr : all.Actions.Find(actions.front());
    if (!first || !row.Expect(clips.contains(first->Animation), "it has no clip \"" + first->Animation + '"'))
        return nullptr;
    return &clips.at(first->Animation);
}

// A hero's clips speed up with it, so comparing at the table's speed holds for every speed.
void CheckHit(const Subject& row, const Json* clip, const std::string& hit, float attackSpeed) {
    // Null means that ClipOf found nothing to play, so there is no hit to time.
    if (!clip) return;
    const auto comesInTime = [&](const Json& event) {
        // Attacks are 1 / attackSpeed apart. At a speed of 2, a hit at 0.4 gives 0.8 and is in
        // time; one at 0.5 gives 1 and is too late.
        return event.at("Name") == hit && event.at("Time").get<float>() * attackSpeed < 1;
    };
    // One event in time is enough; further hits may come later.
    row.Expect(std::ranges::any_of(clip->at("Events"), comesInTime),
               hit + " must come before the next attack begins");
}

void CheckUnitTemplate(const Catalogue& all, const Data::Unit& unit) {
    const Subject row = all.At(all.Units, unit);
    const Json* fields = row.NeedsTemplate("Units/" + unit.PrefabName);
    if (!fields) return;
    Guarded(row, [&] {
        const Json& clips = all.ClipSets.at(fields->at("Clips").get<std::string>());
        CheckFrames(row, clips, unit.AnimationAtlas, std::to_string(unit.Id));
        CheckHit(row, ClipOf(all, row, clips, unit.AttackAction), "AttackByAnimation", unit.AttackSpeed);
        // The skill's hit is held to the same interval as the attack's.
        CheckHit(row, ClipOf(all, row, clips, unit.SkillAction01), "SkillByAnimation", unit.AttackSpeed);
        const Data::Actions* start =
            unit.StartAction.empty() ? nullptr : all.Actions.Find(unit.StartAction.front());
        // A start action may go without an animation, so ClipOf is called only when one is named.
        // Its result is dropped because just its report is wanted.
        if (start && !start->Animation.empty()) ClipOf(all, row, clips, unit.StartAction);
    });
}

// All looks share the clips and the atlas of one template; the look only changes how the sprite
// names begin, as in mon_02_idle_front_00.
void CheckMonsterLook(const Catalogue& all, const Subject& subject, const std::string& look) {
    const Json* fields = subject.NeedsTemplate("Monsters/Mon_01");
    if (!fields) return;
    Guarded(subject, [&] {
        CheckFrames(subject, all.ClipSets.at(fields->at("Clips").get<std::string>()), fields->at("Atlas"),
                    look);
    });
}

// The folder at the start of the path decides which fields are read. Paths under other folders
// pass without a look at their fields.
void CheckTemplate(const Subject& subject, const std::string& path, const Json& fields) {
    const auto text = [&](const char* name) { return fields.at(name).get<std::string>(); };
    if (path.starts_with("Units/")) {
        for (const Json& sound : fields.at("AttackSounds")) subject.NeedsSound(sound);
        // An empty sound or effect means that the unit has none, but the field itself must be
        // there, or at throws.
        if (!text("SkillSound").empty()) subject.NeedsSound(text("SkillSound"));
        if (!text("SkillEffect").empty()) subject.NeedsTemplate(text("SkillEffect"));
    } else if (path.starts_with("Projectiles/")) {
        subject.NeedsSprite(text("Atlas"), text("Sprite"));
        subject.Expect(fields.at("Speed").get<float>() > 0, "it would never arrive");
    } else if (path.starts_with("Fx/")) {
        // Frames count from zero: 3 of them need the endings _00, _01 and _02.
        for (int frame = 0; frame < fields.at("Frames").get<int>(); ++frame) {
            subject.NeedsSprite(text("Atlas"), fmt::format("{}_{:02}", text("Sprite"), frame));
        }
    }
}

}  // namespace

void CheckTemplates(const Catalogue& all) {
    for (const auto& [path, entry] : all.Templates) {
        const Subject subject = all.At(entry.Place);
        Guarded(subject, [&] { CheckTemplate(subject, path, entry.Fields); });
    }
    for (const Data::Unit& unit : all.Units) CheckUnitTemplate(all, unit);

    const Subject monsters = all.At((all.Folder / "data/monsters.json").string());
    for (int look = 1; look <= MonsterLooks; ++look)
        CheckMonsterLook(all, monsters, fmt::format("mon_{:02}", look));
    for (const Data::Stage& stage : all.Stages) {
        for (const std::string& boss : stage.BossPrefab) {
            // Lower case, because the look becomes the start of a sprite's name. The report goes
            // to the stage that names the boss.
            CheckMonsterLook(all, all.At(all.Stages, stage), Engine::ToLower(boss));
        }
    }

    const Subject music = all.At((all.Folder / "sound/BGM").string());
    for (const std::string track : {"Lobby", "InGameReady", "InGameBattle", "InGameBoss"}) {
        music.Expect(all.Sounds.contains("BGM/" + track), "there is no track " + track);
    }
}

}  // namespace Content
