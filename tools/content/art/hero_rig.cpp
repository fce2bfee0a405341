/*
 * Draws a hero's frames by placing the hand and its tool, layering the parts around them and
 * bending the result. Idle and cheer poses are fixed, while AttackPose works out each attack frame
 * from the weapon's Motion and the Aim of the facing. Arrange turns a pose into markup, and
 * PoseHero adds the shadow and hands the results out as shared drawings, portrait, cards and field
 * frames.
 */
#include "tools/content/art/hero_rig.h"

#include <fmt/format.h>

namespace Content {
namespace {

// The second cheer pose fills these fields by position, so a new or moved field must be matched
// there. The defaults are a hero at rest.
struct Pose {
    float HandX = 31;
    float HandY = -4;
    // Clockwise from upright.
    float ToolAngle = 0;
    float Lean = 0;
    float Stretch = 1;
    float Jump = 0;
    const char* Eyes = "eyes";
};

// Where the hand holds a tool that points at the target, and which way the target lies.
struct Aim {
    float HandX;
    float HandY;
    float Angle;
    float TowardsX;
    float TowardsY;
};

// One of the three frames of an attack: wind-up, strike, follow-through.
struct Stroke {
    // Reach runs along the line to the target and is negative when the hand draws back. Lift is
    // upwards on the picture whatever the facing, and Angle is added to that of the aim, or stands
    // alone for a tool that is not aimed.
    float Reach;
    float Lift;
    float Angle;
};

struct Motion {
    // Whether the tool turns to the target, or stays upright like a staff.
    bool Aimed;
    std::array<Stroke, 3> Strokes;
};

const std::map<std::string, Motion> Motions{
    {"swing", {true, {{{0, 12, -102}, {9, 0, -5}, {6, -3, 22}}}}},
    {"thrust", {true, {{{-10, 0, -8}, {10, 0, 0}, {2, 0, -4}}}}},
    {"bow", {true, {{{-2, 0, -90}, {8, 0, -90}, {4, 0, -80}}}}},
    {"cast", {false, {{{-2, 4, -16}, {5, 16, 22}, {3, 9, 10}}}}},
};

constexpr std::array IdlePoses{Pose{}, Pose{.HandY = -2, .ToolAngle = 4, .Stretch = 0.95f}};
constexpr std::array CheerPoses{Pose{.ToolAngle = -8, .Stretch = 0.88f, .Eyes = "eyes-fierce"},
                                Pose{35, -24, 12, 0, 1.04f, 7, "eyes-happy"}};

// As y grows downwards, a target in front lies towards positive y and one behind towards negative
// y. Right needs no twin for the left, which is its mirror image.
Aim AimOf(Facing facing) {
    if (facing == Facing::Front) return {17, -2, 165, 0, 1};
    if (facing == Facing::Back) return {26, -24, 0, 0, -1};
    return {25, -6, 90, 1, 0};
}

// For example, the strike of "swing" facing right has the stroke 9, 0, -5 and the aim 25, -6, 90:
// the hand goes to (34, -6), the tool to 85 degrees, and the body leans 9. The frame must be below
// 3, the length of the three tables it indexes.
Pose AttackPose(const Motion& motion, Facing facing, size_t frame) {
    constexpr std::array Lunge{-0.6f, 1.0f, 0.4f};
    constexpr std::array Stretch{0.93f, 1.04f, 1.0f};
    const Stroke& stroke = motion.Strokes[frame];
    const Aim aim = AimOf(facing);

    Pose pose{.Lean = 9 * Lunge[frame] * aim.TowardsX, .Stretch = Stretch[frame], .Eyes = "eyes-fierce"};
    // Facing front or back there is no sideways lean, so the lunge shows as a shift up or down: a
    // strike moves the body 3 units down the picture from the front and 3 up from behind.
    pose.Jump = -3 * Lunge[frame] * aim.TowardsY;
    pose.HandX = (motion.Aimed ? aim.HandX : pose.HandX) + stroke.Reach * aim.TowardsX;
    pose.HandY = (motion.Aimed ? aim.HandY : pose.HandY) + stroke.Reach * aim.TowardsY - stroke.Lift;
    // Seen from behind, a wind-up goes out to the side: across the body it would be hidden.
    const bool outwards = facing == Facing::Back && stroke.Lift > 0;
    // The wind-up of "swing" seen from behind turns the tool by 102 / 2 = 51 degrees, in place of
    // -102.
    pose.ToolAngle = !motion.Aimed ? stroke.Angle : outwards ? -stroke.Angle / 2 : aim.Angle + stroke.Angle;
    return pose;
}

std::string Arrange(const Character& hero, Facing facing, const Pose& pose) {
    const auto part = [&](const char* name) { return hero.Part(name); };
    // The tool and hand are drawn around their own origin, so they turn about the grip before they
    // move to the hand's place.
    const std::string hand =
        Transformed(fmt::format("translate({} {}) rotate({})", pose.HandX, pose.HandY, pose.ToolAngle),
                    part("tool") + part("hand"));
    const std::string trunk = part("feet") + part("trunk");

    std::string parts;
    if (facing == Facing::Back) {
        // From behind, both hands come first and so lie under the trunk, and the whole is mirrored
        // to change sides. The eyes, face and chest are left out.
        parts = Mirrored(part("off-hand") + hand + trunk + part("cape") + part("head-back") + part("hair") +
                         part("hat"));
    } else {
        // Turning is suggested by sliding the near parts one way and the far parts the other.
        const float turn = facing == Facing::Right ? 1 : 0;
        parts = Moved(-5 * turn, 0, part("cape") + part("hair")) + trunk + Moved(5 * turn, 0, part("chest")) +
                Moved(9 * turn, 0, part("off-hand")) + Moved(2 * turn, 0, part("head")) +
                Moved(8 * turn, 0, part("mask") + part(pose.Eyes) + part("face")) +
                Moved(2 * turn, 0, part("fringe") + part("hat")) + Moved(6 * turn, 0, part("badge")) + hand;
    }
    // The width makes up for half of the change in height: a stretch of 0.88 gives a width of
    // 1.06.
    return Moved(0, -pose.Jump, Bent(1 + (1 - pose.Stretch) / 2, pose.Stretch, pose.Lean, parts));
}

}  // namespace

void PoseHero(const Character& hero) {
    const auto standing = [&](Facing facing, const Pose& pose) {
        return hero.Part("shadow") + Arrange(hero, facing, pose);
    };
    const std::string id = hero.Id();
    const std::string plain = Arrange(hero, Facing::Front, {});
    hero.Shared.Add("hero_" + id, Named("hero_" + id, hero.Painted(standing(Facing::Front, {}))));
    hero.Shared.Add("hero_" + id + "_cheer",
                    Named("hero_" + id + "_cheer", hero.Painted(standing(Facing::Front, CheerPoses[1]))));
    hero.AddPortrait("UnitProfile_01", plain);

    const std::string grade = hero.File.Text(hero.Element, "data-grade");
    // Without a grade the hero gets only the shared drawings and the portrait, and needs no
    // data-motion.
    if (grade.empty()) return;
    const auto motion = Motions.find(hero.File.Text(hero.Element, "data-motion"));
    if (motion == Motions.end())
        Reject(hero.File.Name(), id + " needs a data-motion: swing, thrust, bow or cast");

    hero.AddCards({standing(Facing::Front, IdlePoses[0]), standing(Facing::Front, IdlePoses[1])},
                  hero.Statue(plain));
    hero.AddFieldFrame(id + "_statue_00", hero.Statue(plain), id + "_statue");
    for (const Facing facing : {Facing::Front, Facing::Back, Facing::Right}) {
        for (size_t frame = 0; frame < IdlePoses.size(); ++frame) {
            hero.AddFieldFrame("idle", facing, frame, standing(facing, IdlePoses[frame]));
        }
        for (size_t frame = 0; frame < motion->second.Strokes.size(); ++frame) {
            hero.AddFieldFrame("attack", facing, frame,
                               standing(facing, AttackPose(motion->second, facing, frame)));
        }
        // A skill is always shown to the player, which also lets the facings share its frames.
        for (size_t frame = 0; grade == "legend" && frame < CheerPoses.size(); ++frame) {
            // The pose is drawn from the front, while the facing goes only into the frame's name.
            hero.AddFieldFrame("skill", facing, frame, standing(Facing::Front, CheerPoses[frame]));
        }
    }
}

}  // namespace Content
