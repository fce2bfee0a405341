// How the camera frames fields of different sizes.
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

namespace Brackmoor::Data {

struct CameraSetting {
    int MapSize = 0;  // the largest field it serves
    float CameraPosition = 0;
    float CameraOrtho = 0;
};
BOOST_DESCRIBE_STRUCT(CameraSetting, (), (MapSize, CameraPosition, CameraOrtho))

struct CameraSettingSO {
    std::vector<CameraSetting> CameraSettings;

    // The first setting that is large enough, else the last.
    CameraSetting GetCameraSetting(float size) const;
};
BOOST_DESCRIBE_STRUCT(CameraSettingSO, (), (CameraSettings))

}  // namespace Brackmoor::Data
