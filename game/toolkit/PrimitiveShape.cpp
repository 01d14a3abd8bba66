#include "game/toolkit/PrimitiveShape.h"

#include "engine/core/Registry.h"
#include "game/toolkit/Msh.h"
#include "game/toolkit/TfCodec.h"

namespace {

// The ranges a scene file may give the size fields (docs/reliability.md): a mesh is rebuilt every frame,
// so even the largest stays a few hundred thousand vertices, and none is too small to be a shape.
constexpr int kMinRound = 3;  // vertices around a cylinder or cone, segments of a sphere or torus
constexpr int kMaxRound = 1024;
constexpr int kMinRings = 2;  // rings of a UV sphere
constexpr int kMaxRings = 512;
constexpr int kMaxSubdivisions = 6;     // an icosphere of 81,920 triangles
constexpr int kMaxTorusSegments = 256;  // each way: 65,536 quads at most

}  // namespace

void PrimitiveShape::Update() {
    Build();
}

void PrimitiveShape::Build() {
    // Must come first: mesh is null until the first build, and the next line dereferences it.
    Msh::Init(mesh, gameObject());
    eng::Mesh& m = *mesh;
    // A new shape type needs its own case here. Without a builder call the mesh would keep its
    // already placed vertices, and UpdTf would transform them again every frame.
    switch (type) {
        case PrimitiveShapeType::Box:
            Msh::Box(m, boxSize);
            break;
        case PrimitiveShapeType::Cone:
            Msh::Cone(m, coneVertices, coneRadius1, coneRadius2, coneDepth, isVertexNormal);
            break;
        case PrimitiveShapeType::Cylinder:
            // A cylinder is a cone with equal radii; 32 steps give 4·32 + 2 = 130 vertices before
            // any flat shading.
            Msh::Cone(m, cylinderVertices, cylinderRadius, cylinderRadius, cylinderDepth, isVertexNormal);
            break;
        case PrimitiveShapeType::UvSphere:
            Msh::UvSphere(m, uvSphereSegments, uvSphereRings, uvSphereRadius, isVertexNormal);
            break;
        case PrimitiveShapeType::IcoSphere:
            // isVertexNormal has no effect here, as this builder always takes its normals from the
            // centre.
            Msh::IcoSphere(m, icoSphereSubdivisions, icoSphereRadius);
            break;
        case PrimitiveShapeType::Torus:
            Msh::Torus(m, torusMajorSegments, torusMinorSegments, torusMajorRadius, torusMinorRadius,
                       isVertexNormal);
            break;
    }
    // Works in place, so it relies on the builder having just written fresh vertices; a scale of 2
    // therefore stays 2 instead of doubling each frame.
    Msh::UpdTf(m, t);
}

void PrimitiveShape::Bind(eng::TypeBuilder<PrimitiveShape>& b) {
    // Scene files name a component by "type", so the shape is set there as "shape".
    b.field("shape", &PrimitiveShape::type)
        .field("isVertexNormal", &PrimitiveShape::isVertexNormal)
        .field("t", &PrimitiveShape::t)
        .field("boxSize", &PrimitiveShape::boxSize)
        .field("cylinderVertices", &PrimitiveShape::cylinderVertices)
        .range(kMinRound, kMaxRound)
        .field("cylinderRadius", &PrimitiveShape::cylinderRadius)
        .field("cylinderDepth", &PrimitiveShape::cylinderDepth)
        .field("coneVertices", &PrimitiveShape::coneVertices)
        .range(kMinRound, kMaxRound)
        .field("coneRadius1", &PrimitiveShape::coneRadius1)
        .field("coneRadius2", &PrimitiveShape::coneRadius2)
        .field("coneDepth", &PrimitiveShape::coneDepth)
        .field("uvSphereSegments", &PrimitiveShape::uvSphereSegments)
        .range(kMinRound, kMaxRound)
        .field("uvSphereRings", &PrimitiveShape::uvSphereRings)
        .range(kMinRings, kMaxRings)
        .field("uvSphereRadius", &PrimitiveShape::uvSphereRadius)
        .field("icoSphereSubdivisions", &PrimitiveShape::icoSphereSubdivisions)
        .range(0, kMaxSubdivisions)
        .field("icoSphereRadius", &PrimitiveShape::icoSphereRadius)
        .field("torusMajorSegments", &PrimitiveShape::torusMajorSegments)
        .range(kMinRound, kMaxTorusSegments)
        .field("torusMinorSegments", &PrimitiveShape::torusMinorSegments)
        .range(kMinRound, kMaxTorusSegments)
        .field("torusMajorRadius", &PrimitiveShape::torusMajorRadius)
        .field("torusMinorRadius", &PrimitiveShape::torusMinorRadius);
}
