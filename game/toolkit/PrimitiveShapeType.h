#pragma once
#include <cstdint>

/// The shapes a PrimitiveShape builds (stored by name in scene files, by number in older ones).
enum class PrimitiveShapeType : int32_t {
    Box = 0,
    Cone = 1,
    Cylinder = 2,
    UvSphere = 3,
    IcoSphere = 4,
    Torus = 5
};
