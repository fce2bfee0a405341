/*
 * Turns a creature's parts into still frames by squashing, tilting and lifting the whole figure. A
 * table of poses feeds Arrange, which layers the parts and bends them as one; Standing puts the
 * shadow underneath, and AddFacings repeats that for the three drawn facings. The two entry points
 * differ in their clips, and both end by adding a shared drawing and a portrait.
 */
#include "tools/content/art/creature_rig.h"

#include <fmt/format.h>

#include <span>

namespace Content {
namespace {

// Jump is in drawing units, Lean in degrees, and the defaults are a creature at rest. The tables
// below fill the fields by position, so their order matters.
struct Pose {
    float Width = 1;
    float Height = 1;
    float Jump = 0;
    float Lean = 0;
    // How high the wings are held.
    float Flap = 1;
};

using Cycle = std::array<Pose, 4>;

const std::map<std::string, Cycle> Gaits{
    {"hop", {{{}, {1.12f, 0.86f}, {0.92f, 1.1f, 7}, {0.98f, 1.02f, 10}}}},
    {"waddle", {{{}, {1, 1.03f, 3, -8}, {1.04f, 0.96f}, {1, 1.03f, 3, 8}}}},
    {"fly", {{{1, 1, 10}, {1, 1, 12, 0, 0.4f}, {1, 1, 15, 0, -0.7f}, {1, 1, 12, 0, 0.4f}}}},
};
constexpr Cycle Appear{{{0.35f, 0.2f}, {0.6f, 0.9f, 6}, {0.9f, 1.15f, 10}, {1.12f, 0.88f}}};
constexpr Cycle Vanish{{{1.15f, 0.85f}, {0.8f, 1.1f, 12}, {0.5f, 0.6f, 14}, {0.2f, 0.2f, 10}}};
constexpr std::array Pant{Pose{}, Pose{1.04f, 0.94f}};
constexpr std::array Pounce{Pose{1.12f, 0.84f, 0, -10}, Pose{0.96f, 1.1f, 9, 22}, Pose{1.04f, 0.96f, 2, 8}};

std::string Arrange(const Character& creature, Facing facing, const Pose& pose) {
    constexpr float ShoulderY = -12;
    const std::string wings =
        Moved(0, ShoulderY, Transformed(fmt::format("scale(1 {})", pose.Flap), creature.Part("wings")));
    const std::string tail = creature.Part("tail");
    const std::string body = creature.Part("body");
    // Facing right slides the wings and tail 5 units back and the face 8 forward, and adds 4
    // degrees of lean: the middle pose of Pounce then leans 22 + 4 = 26.
    const float turn = facing == Facing::Right ? 1 : 0;
    // Later parts cover earlier ones, so the tail lies over the body from behind and under it
    // otherwise. The back view leaves out the face.
    const std::string parts = facing == Facing::Back ? Mirrored(wings + body + tail)
                                                     : Moved(-5 * turn, 0, wings + tail) + body +
                                                           Moved(8 * turn, 0, creature.Part("face"));
    return Moved(0, -pose.Jump, Bent(pose.Width, pose.Height, pose.Lean + 4 * turn, parts));
}

std::string Standing(const Character& creature, Facing facing, const Pose& pose) {
    // The shadow takes only the pose's width, so it stays flat on the ground while the body jumps
    // or leans.
    return Bent(pose.Width, 1, 0, creature.Part("shadow")) + Arrange(creature, facing, pose);
}

void AddFacings(const Character& creature, std::string_view clip, std::span<const Pose> poses) {
    for (const Facing facing : {Facing::Front, Facing::Back, Facing::Right}) {
        for (size_t frame = 0; frame < poses.size(); ++frame) {
            creature.AddFieldFrame(clip, facing, frame, Standing(creature, facing, poses[frame]));
        }
    }
}

void AddLikenesses(const Character& creature, const std::string& portraitAtlas) {
    const std::string name = "creature_" + creature.Id();
    creature.Shared.Add(name, Named(name, creature.Painted(Standing(creature, Facing::Front, {}))));
    creature.AddPortrait(portraitAtlas, Arrange(creature, Facing::Front, {.Jump = 22}));
}

}  // namespace

void PoseMonster(const Character& monster) {
    const auto gait = Gaits.find(monster.File.Text(monster.Element, "data-motion"));
    if (gait == Gaits.end())
        Reject(monster.File.Name(), monster.Id() + " needs a data-motion: hop, waddle or fly");
    AddFacings(monster, "idle", gait->second);
    for (const auto& [clip, poses] : {std::pair("spawn", Appear), std::pair("hide", Vanish)}) {
        for (size_t frame = 0; frame < poses.size(); ++frame) {
            const std::string name = fmt::format("{}_{}_{:02}", monster.Id(), clip, frame);
            // Each of these frames is passed its own name as its trim group, so no two share one.
            monster.AddFieldFrame(name, Standing(monster, Facing::Front, poses[frame]), name);
        }
    }
    AddLikenesses(monster, "BossProfile");
}

void PoseBeast(const Character& beast) {
    AddFacings(beast, "idle", Pant);
    AddFacings(beast, "attack", Pounce);
    const std::string statue = beast.Statue(Arrange(beast, Facing::Front, {}));
    beast.AddFieldFrame(beast.Id() + "_statue_00", statue, beast.Id() + "_statue");
    beast.AddCards({Standing(beast, Facing::Front, Pant[0]), Standing(beast, Facing::Front, Pant[1])},
                   statue);
    AddLikenesses(beast, "UnitProfile_01");
}

}  // namespace Content
