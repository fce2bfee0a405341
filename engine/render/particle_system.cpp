/*
 * Throws out particles, moves them and draws them by age. Begin only arms the system by setting
 * `owed`, the count of particles still to be emitted, fractions included. Each Animate first moves
 * and removes the living, then emits the whole part of `owed`, so new particles are first drawn
 * unmoved at age 0.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

// Every system gets other numbers, and the same ones in every run.
std::minstd_rand::result_type NextSeed() {
    static std::mt19937 seeds;
    return seeds();
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, Engine::Sorting sorting)
    : Settings(settings), random(NextSeed()) {
    Sorting = sorting;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::OnEnable() {
    // Begin rather than Play, so that systems below are left to their own PlayOnEnable.
    if (Settings.PlayOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

// The burst waits for the animation step: a pooled effect is enabled first and put in its place afterwards.
void ParticleSystem::Begin() {
    // Playing a system that is not live starts nothing, and enabling it later does not make up for
    // it.
    emitting = IsLive();
    elapsed = 0;
    owed = static_cast<float>(Settings.Burst);
}

float ParticleSystem::Pick(ParticleSettings::Range range) {
    return Lerp(range.Min, range.Max, std::generate_canonical<float, 24>(random));
}

void ParticleSystem::Emit(int count) {
    const Affine space = Settings.WorldSpace ? GetNode().World() : Affine{};
    // In world space the node no longer scales the particles, so its scale is applied at birth:
    // size 0.1 under a node scaled by 2 becomes 0.2.
    const float scale = glm::length(space.X);
    for (int i = 0; i < count; ++i) {
        const Vec2 start = Settings.Area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        // The X axis of a turn by the picked angle is the unit vector that way: 0 gives (1, 0), 90
        // gives (0, 1).
        const Vec2 heading = Affine::From(Vec2(0), Pick(Settings.Direction), Vec2(1)).X;
        // Braces evaluate their values from left to right, so one seed gives the same particles;
        // reordering the picks changes them.
        particles.push_back({space.Point(start), space.Direction(heading * Pick(Settings.Speed)),
                             Pick(Settings.Size) * scale, Pick(Settings.Rotation), Pick(Settings.Spin),
                             std::max(Pick(Settings.Lifetime), 1e-3f)});
    }
}

void ParticleSystem::Animate() {
    const float seconds = Settings.Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    for (Particle& particle : particles) {
        // Dividing keeps drag from ever reversing the motion, however long the step: Drag 2 over
        // 0.5 seconds halves the speed.
        particle.Velocity = (particle.Velocity + Settings.Gravity * seconds) / (1 + Settings.Drag * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        particle.Age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!emitting) return;

    // Fractions carry over: Rate 10 at steps of 0.25 owes 2.5, emits 2 and keeps 0.5, then owes 3
    // and emits 3.
    owed += Settings.Rate * seconds;
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);

    elapsed += seconds;
    if (!Settings.Loop) {
        // With no Rate, emission ends right after the burst, whatever the Duration.
        emitting = Settings.Rate > 0 && elapsed < Settings.Duration;
    } else if (elapsed >= Settings.Duration) {
        elapsed = 0;
        // Added after this step's emission, so the new burst comes out in the next step.
        owed += static_cast<float>(Settings.Burst);
    }
}

void ParticleSystem::Draw(Painter& painter) const {
    const Sprite& sprite = Settings.Sprite ? *Settings.Sprite : Sprite::White();
    // One unit wide, so that a particle's size is its width; a sprite of 2 by 1 becomes 1 by 0.5.
    const Rect shape = Rect::Around(Vec2(0), sprite.Size / sprite.Size.x);
    // The painter is in the node's space, which the inverse undoes for positions already in the
    // world.
    const Painter space = Settings.WorldSpace ? painter.Within(GetNode().World().Inverse()) : painter;
    for (const Particle& particle : particles) {
        // Emit keeps Lifetime at 0.001 or more, so this never divides by zero.
        const float life = particle.Age / particle.Lifetime;
        const float size = particle.Size * Lerp(1.0f, Settings.EndScale, life);
        const Engine::Color tint = Lerp(Settings.StartColor, Settings.EndColor, life) * Color;
        space.Within(Affine::From(particle.Position, particle.Rotation, Vec2(size)))
            .DrawSprite(sprite, shape, {.Tint = tint, .Additive = Settings.Additive});
    }
}

}  // namespace Engine
