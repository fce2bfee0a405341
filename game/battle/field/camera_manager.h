// Frames a stage: with its own camera for the lobby's panel, and with the main camera for the battle.
#pragma once

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "game/battle/field/stage_controller.h"
#include "game/data/assets/camera_setting.h"

namespace Brackmoor::Game {

class CameraManager : public StageBase {
public:
    explicit CameraManager(Camera& settingCamera) : settingCamera(&settingCamera) {}

    // The larger this is, the nearer to the finger a held piece floats.
    float CurrentOrthoMulti = 1;

    Camera& SettingCam() const { return *settingCamera; }
    static Data::CameraSetting GetCameraSetting(int width, int height);
    static Vec2 GetCameraPos(int width, int height);

    // Answers where the camera belongs. Only the tween moves it there.
    Vec2 SetMapSize(int width, int height, bool tween);
    // Starts the main camera from the stage's own view.
    void SetMapSizeMainCam(int width, int height, bool tween);
    void ResetCameraPos(float addPos);
    void PresetMainCam();

private:
    void Fit(Camera& camera, int width, int height, bool tween);

    Camera* settingCamera;
    Data::CameraSetting cameraSetting;
};

}  // namespace Brackmoor::Game
