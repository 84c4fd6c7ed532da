#pragma once

#include "ui/CommonLayer.h"

namespace game {

/// Takes over the conquered city that is played as `cityId`, or says on `host` why that can't be. A second after a
/// success, which is the answer, the owned cities are shown through `fade`.
bool takeOverCity(CommonLayer& host, int cityId, Seconds fade = {});

}  // namespace game
