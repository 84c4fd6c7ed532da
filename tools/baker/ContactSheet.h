#pragma once

#include "Catalogue.h"

namespace baker {

/// The pictures whose area or name matches one of the comma-separated globs, in rows, each above its name.
Image contactSheet(const Catalogue& catalogue, const std::string& globs);

}  // namespace baker
