#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "game/toolkit/PrimitiveShapeType.h"
#include "game/toolkit/Tf.h"

/// Rebuilds its object's mesh every frame as the chosen primitive (Msh builders), placed by the record
/// `t`, so changing a setting in play shows at once. The object gets a MeshFilter and a MeshRenderer when
/// it lacks them.
class PrimitiveShape : public eng::Behaviour {
public:
    /// The shape built ("shape" in scene files, where "type" names the component).
    PrimitiveShapeType type = PrimitiveShapeType::Box;
    /// Smooth shared normals; false gives flat shading (the box always has its face normals).
    bool isVertexNormal = true;
    /// Placement of the mesh's vertices within the object.
    Tf t;
    eng::Vector3 boxSize{1, 1, 1};
    int cylinderVertices = 32;
    float cylinderRadius = 0.5f;
    float cylinderDepth = 1;
    int coneVertices = 32;
    float coneRadius1 = 0.5f;
    float coneRadius2 = 0;
    float coneDepth = 1;
    int uvSphereSegments = 32;
    int uvSphereRings = 16;
    float uvSphereRadius = 0.5f;
    int icoSphereSubdivisions = 2;
    float icoSphereRadius = 0.5f;
    int torusMajorSegments = 48;
    int torusMinorSegments = 12;
    float torusMajorRadius = 0.5f;
    float torusMinorRadius = 0.125f;
    /// The mesh built (shared with the object's MeshFilter); made on the first build.
    std::shared_ptr<eng::Mesh> mesh;

    void Update() override;
    /// Builds the chosen shape into `mesh` once (Init, the builder, then the placement).
    void Build();

    static void Bind(eng::TypeBuilder<PrimitiveShape>& t);
};
