/*
 * Picks a camera setting by walking the list in its stored order. The first one large enough wins,
 * so the list must ascend by MapSize for the closest fit.
 */
#include "game/data/assets/camera_setting.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Brackmoor::Data {

CameraSetting CameraSettingSO::GetCameraSetting(float size) const {
    if (CameraSettings.empty()) {
        Engine::Log::ErrorOnce("CameraSettingSO holds no settings.");
        return {};
    }
    const auto fitting = std::ranges::find_if(CameraSettings, [size](const CameraSetting& setting) {
        return static_cast<float>(setting.MapSize) >= size;
    });
    // A match with a MapSize of 0 is passed over for the last setting.
    return fitting != CameraSettings.end() && fitting->MapSize != 0 ? *fitting : CameraSettings.back();
}

}  // namespace Brackmoor::Data
