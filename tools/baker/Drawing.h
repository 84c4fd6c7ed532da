#pragma once

#include "Image.h"
#include "Manifests.h"

namespace baker {

/// The children of `entry` as a self-contained SVG document: parts are expanded, and only the shared
/// definitions that it uses come along, so that the document changes only when the picture does.
Drawing compose(const Manifests& manifests, pugi::xml_node entry, Variables variables, Size size, bool pressed = false);

}  // namespace baker
