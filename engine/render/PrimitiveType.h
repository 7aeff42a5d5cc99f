#pragma once

#include "engine/EnumNames.h"

namespace Engine {

/// The built-in shapes. All are centred on the origin: Cube 1 a side; Sphere of radius 0.5; Capsule
/// 2 high along Y with a radius of 0.5; Cylinder 2 high along Y with a radius of 0.5; Plane 10 by 10
/// in XZ facing +Y; Quad 1 by 1 in XY facing -Z (towards a camera that looks along +Z at it).
QORV_ENUM(PrimitiveType, int, Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5)

} // namespace Engine
