// The widget library has a namespace of its own, and the game names its types without it.
#pragma once

#include "game/common/prelude.h"

namespace Tamble::UI {
using namespace Engine;
}

namespace Brackmoor {
using namespace Tamble::UI;
}
