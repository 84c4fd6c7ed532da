#pragma once

#include "ui/Routes.h"

namespace game {

/// Where every route leads.
Routes routeTable();

}  // namespace game
