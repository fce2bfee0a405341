// Sprites thrown out from a node. Lengths are in the node's units, so it serves in the world and, with
// lengths in pixels, under a canvas. It has its own random numbers and never disturbs the game's.
#pragma once

#include <random>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace Engine {

struct ParticleSettings {
    // Each particle draws its value from between the two.
    struct Range {
        float Min = 0;
        float Max = Min;
    };

    // Null draws squares.
    const Engine::Sprite* Sprite = nullptr;
    // So many at once at the start, and so many a second for the duration.
    int Burst = 10;
    float Rate = 0;
    float Duration = 1;
    bool Loop = false;
    bool PlayOnEnable = false;

    Range Lifetime{0.5f};
    Range Speed{1};
    // Degrees anticlockwise from the right.
    Range Direction{0, 360};
    // The size of the box in which particles start.
    Vec2 Area{0};
    Vec2 Gravity{0};
    // The rate at which speed is lost, per second.
    float Drag = 0;

    // The width at birth, and the multiple of it at death.
    Range Size{0.1f};
    float EndScale = 1;
    Range Rotation{};
    // Degrees a second.
    Range Spin{};
    Color StartColor = Colors::White;
    Color EndColor = StartColor.WithAlpha(0);
    bool Additive = false;

    // Whether particles stay behind when the node moves on, as a trail does.
    bool WorldSpace = false;
    // Whether it runs on while the game is paused.
    bool Unscaled = false;
};

class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, Engine::Sorting sorting = {});

    ParticleSettings Settings;

    // These three also act on the systems below this one. Play starts over, and leaves living particles be.
    void Play();
    void Clear();

    bool IsPlaying() const { return emitting || !particles.empty(); }
    std::size_t ParticleCount() const { return particles.size(); }

    void Draw(Painter& painter) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Rotation;
        float Spin;
        float Lifetime;
        float Age = 0;
    };

    void Animate() override;
    void Begin();
    void Emit(int count);
    float Pick(ParticleSettings::Range range);

    std::vector<Particle> particles;
    std::minstd_rand random;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;
};

}  // namespace Engine
