// Plays one clip at a time, chosen by the name of its state.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

struct ClipEvent {
    float Time = 0;
    std::function<void()> Call;
};

struct Clip {
    float Length = 0;
    // Poses the object for a progress from 0 to 1: as the clip starts, and then every frame.
    std::function<void(float progress)> Pose;
    // Each fires exactly once a pass, in the order of time, however long the frame or high the speed.
    std::vector<ClipEvent> Events;
    bool Loop = false;
    // The state that follows a clip that does not loop. Without one, the last pose stays.
    std::string Next;
};

class Animator : public Component {
public:
    float Speed = 1;
    // Runs on while the game is paused.
    bool Unscaled = false;
    // Played whenever the animator is enabled.
    std::string DefaultState;

    void AddClip(std::string state, Clip clip);
    bool HasState(std::string_view state) const { return clips.contains(state); }

    // Starts the state's clip from its beginning. An unknown state changes nothing.
    void Play(std::string_view state);
    // The same, unless that state is already the current one.
    void Continue(std::string_view state);

    const std::string& CurrentState() const;
    // At speed 1; 0 for no state.
    float CurrentLength() const { return current ? current->second.Length : 0; }
    float LengthOf(std::string_view state) const;
    bool IsFinished() const { return finished; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Clips = std::map<std::string, Clip, std::less<>>;

    void Animate() override;
    // False when an event has played another clip or switched the animator off.
    bool FireDueEvents();
    void Pose();

    Clips clips;
    const Clips::value_type* current = nullptr;
    float time = 0;
    std::size_t nextEvent = 0;
    unsigned plays = 0;
    bool finished = true;
};

}  // namespace Engine
