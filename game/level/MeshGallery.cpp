#include "game/level/MeshGallery.h"

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/render/Debug.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/level/SampleCaption.h"
#include "game/level/SampleFraming.h"
#include "game/toolkit/Msh.h"
#include "game/toolkit/PrimitiveShape.h"
#include "game/toolkit/RotModel.h"

namespace game {

eng::SceneObject& MeshGallery::Stand(const char* name) {
    // Five stands a row on a wide screen, three on a tall one; the first row is the furthest.
    const int columns = eng::Screen::width() > eng::Screen::height() ? 5 : 3;
    // The row count is rounded up: 10 stands in 3 columns give (10 + 2) / 3 = 4 rows. The index is
    // read before the new stand is added, so the first one gets 0.
    const int i = int(stands_.size()), rows = (kStands + columns - 1) / columns;
    eng::SceneObject& o = eng::SceneObject::Create(name, &transform());
    // Columns are centred on x = 0, so five of them run from -2 to 2 times the spacing.
    // Subtracting the row from rows - 1 puts the first row furthest along z and the last at z = 0.
    o.transform().localPosition({(float(i % columns) - float(columns - 1) / 2) * spacing, 0.6f,
                                 float(rows - 1 - i / columns) * spacing});
    stands_.emplace_back(o);
    return o;
}

MeshGallery::~MeshGallery() {
    GiveBackDebugLines();  // a world torn down without callbacks sends no OnDestroy
}

void MeshGallery::OnDestroy() {
    GiveBackDebugLines();
}

void MeshGallery::GiveBackDebugLines() {
    if (askedDebugLines_) eng::Debug::enabled = debugLinesBefore_;
    askedDebugLines_ = false;
}

void MeshGallery::Start() {
    debugLinesBefore_ = eng::Debug::enabled;
    askedDebugLines_ = true;
    eng::Debug::enabled = true;
    struct Shape {
        const char* name;
        PrimitiveShapeType type;
        bool smooth;
    };
    const Shape shapes[] = {{"Box", PrimitiveShapeType::Box, true},
                            {"Cone (flat)", PrimitiveShapeType::Cone, false},
                            {"Cylinder", PrimitiveShapeType::Cylinder, true},
                            {"UV sphere", PrimitiveShapeType::UvSphere, true},
                            {"Icosphere", PrimitiveShapeType::IcoSphere, true},
                            {"Torus", PrimitiveShapeType::Torus, true}};
    for (const Shape& s : shapes) {
        eng::SceneObject& o = Stand(s.name);
        auto& shape = o.AddComponent<PrimitiveShape>();
        shape.type = s.type;
        shape.isVertexNormal = s.smooth;
        shape.boxSize = {0.9f, 0.9f, 0.9f};
        shape.torusMajorRadius = 0.45f;
        shape.torusMinorRadius = 0.18f;
        shape.t.r = s.type == PrimitiveShapeType::Torus ? eng::Vector3{60, 0, 0} : eng::Vector3{0, 25, 0};
        shape.Build();
    }
    auto built = [&](eng::SceneObject& o) -> eng::Mesh& {
        meshes_.emplace_back();
        Msh::Init(meshes_.back(), o);
        return *meshes_.back();
    };
    Msh::SectorSegment(built(Stand("Sector")), 0.55f, 0.3f, 0, 90, 240, 16, false);
    Msh::SectorSegment(built(Stand("Segment")), 0.55f, 0.3f, 0, 90, 240, 16, true);
    eng::SceneObject& vase = Stand("Lathe");
    auto& lathe = vase.AddComponent<RotModel>();
    lathe.n = 16;
    lathe.points = {{0.3f, -0.5f}, {0.45f, -0.25f}, {0.25f, 0.15f}, {0.18f, 0.35f}, {0.3f, 0.5f}};
    lathe.UpdateMesh();
    eng::SceneObject& tube = Stand("Tube");
    Msh::Road(built(tube), false,
              {{-0.5f, -0.3f, -0.4f}, {-0.2f, -0.1f, 0.4f}, {0.2f, 0.1f, -0.4f}, {0.5f, 0.3f, 0.4f}}, {},
              {0.25f, 0.15f});
    const std::shared_ptr<eng::Texture> checker = eng::Texture::Load(texture);
    // Meshes without texture coordinates (the icosphere, sector and segment) are shown in a plain colour.
    for (auto& s : stands_) {
        auto* ren = s->GetComponent<eng::MeshRenderer>();
        auto* filter = s->GetComponent<eng::MeshFilter>();
        if (!ren || !filter || !filter->sharedMesh()) continue;
        if (filter->sharedMesh()->uv.empty())
            ren->material().color = {0.45f, 0.6f, 0.95f, 1};
        else
            ren->material().mainTexture = checker;
    }
    const int columns = eng::Screen::width() > eng::Screen::height() ? 5 : 3;
    const float half = spacing * float(columns) / 2;
    const float depth = spacing * float((kStands + columns - 1) / columns);
    FrameBox(transform().position() + eng::Vector3{-half, 0, -0.5f * spacing},
             transform().position() + eng::Vector3{half, 1.2f, depth - 0.5f * spacing}, 40, 1.4f);
    SampleCaption::SetStatus(
        "From the back: box, flat-shaded cone, cylinder, UV sphere, icosphere, torus, sector, "
        "segment, lathe (RotModel), tube.");
}

void MeshGallery::Update() {
    if (IsDown()) showNormals_ = !showNormals_;
    // A normalLength of zero or less turns the lines off whatever the toggle says.
    if (!showNormals_ || normalLength <= 0) return;
    for (auto& s : stands_) {
        if (!s) continue;
        auto* filter = s->GetComponent<eng::MeshFilter>();
        std::shared_ptr<eng::Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
        // Normals are looked up by vertex index below, so a mesh without exactly one normal per
        // vertex is skipped.
        if (!mesh || mesh->normals.size() != mesh->vertices.size()) continue;
        const eng::Transform& t = s->transform();
        for (size_t v = 0; v < mesh->vertices.size(); ++v) {
            const eng::Vector3 p = t.TransformPoint(mesh->vertices[v]);
            // Normalizing after the transform keeps each line normalLength long in world units,
            // whatever the scale of the stand.
            const eng::Vector3 n = t.TransformDirection(mesh->normals[v]).normalized();
            // Kept a little over a frame, so a redrawn frame (a screenshot) shows them too.
            eng::Debug::DrawLine(p, p + n * normalLength, {1, 0.9f, 0.2f, 1}, 0.03f);
        }
    }
}

void MeshGallery::Bind(eng::TypeBuilder<MeshGallery>& t) {
    t.field("spacing", &MeshGallery::spacing)
        .field("normalLength", &MeshGallery::normalLength)
        .field("texture", &MeshGallery::texture);
}

}  // namespace game
