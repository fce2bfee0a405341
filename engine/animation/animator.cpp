/*
 * Moves the current clip's time on each frame, fires the events that have come due, then poses the
 * object. Play and OnDisable both change `plays`, which is how FireDueEvents notices that a
 * callback has replaced or dropped the clip under way. `current` points into the map, whose
 * entries stay in place as others are added.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Engine {

void Animator::AddClip(std::string state, Clip clip) {
    std::ranges::stable_sort(clip.Events, {}, &ClipEvent::Time);
    // An event set past the end still fires: at 1.2 in a clip of 1 second it moves to 1.
    for (ClipEvent& event : clip.Events) event.Time = std::min(event.Time, clip.Length);
    clips.insert_or_assign(std::move(state), std::move(clip));
}

void Animator::Play(std::string_view state) {
    const auto found = clips.find(state);
    if (found == clips.end()) return;
    current = &*found;
    time = 0;
    nextEvent = 0;
    finished = false;
    ++plays;
    Pose();
}

void Animator::Continue(std::string_view state) {
    if (CurrentState() != state) Play(state);
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current ? current->first : none;
}

float Animator::LengthOf(std::string_view state) const {
    const auto found = clips.find(state);
    return found == clips.end() ? 0 : found->second.Length;
}

void Animator::OnEnable() {
    if (!current) Play(DefaultState);
}

void Animator::OnDisable() {
    // With no current clip, the next enable starts DefaultState from its beginning.
    current = nullptr;
    finished = true;
    ++plays;
}

void Animator::Animate() {
    if (finished) return;
    time += (Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * std::max(Speed, 0.0f);

    // One long frame may hold several passes of a loop, or run through into the next state.
    while (FireDueEvents()) {
        const Clip& clip = current->second;
        Pose();
        if (time < clip.Length) return;

        // Saved before Play sets the time to 0. A loop of 0.5 seconds at time 1.2 goes on at 0.7
        // and then 0.2.
        const float surplus = time - clip.Length;
        if (clip.Loop && clip.Length > 0) {
            nextEvent = 0;
        } else if (HasState(clip.Next)) {
            Play(clip.Next);
            // Clips without length that follow each other would otherwise keep this loop running
            // forever.
            if (clip.Length <= 0) return;
        } else {
            finished = true;
            return;
        }
        time = surplus;
    }
}

bool Animator::FireDueEvents() {
    const unsigned play = plays;
    const std::vector<ClipEvent>& events = current->second.Events;
    while (nextEvent < events.size() && events[nextEvent].Time <= time) {
        // The index moves on before the call, because the call may play a clip and reset it.
        events[nextEvent++].Call();
        if (plays != play) return false;
    }
    return true;
}

void Animator::Pose() {
    const Clip& clip = current->second;
    if (clip.Pose) clip.Pose(clip.Length > 0 ? std::min(time / clip.Length, 1.0f) : 1);
}

}  // namespace Engine
