#pragma once

#include "engine/Backend.h"

namespace desktop {

/// Throws `FatalError` when the file is no readable picture.
engine::Pixels decodePicture(const std::filesystem::path& file);

/// What plain colour is drawn with.
engine::Pixels whitePixel();

}  // namespace desktop
