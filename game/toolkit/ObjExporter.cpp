#include "game/toolkit/ObjExporter.h"

#include <memory>

#include "engine/core/AtomicFile.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/extensions/ExtensionTypeCast.h"

std::string ObjExporter::MeshToString(const eng::MeshFilter& mf) {
    std::shared_ptr<eng::Mesh> m = mf.sharedMesh();
    if (!m) return {};
    const auto* ren = mf.gameObject().GetComponent<eng::MeshRenderer>();
    std::string out = "g " + mf.gameObject().name() + "\n";
    for (const eng::Vector3& v : m->vertices) out += "v " + Str(v.x) + " " + Str(v.y) + " " + Str(v.z) + "\n";
    out += "\n";
    for (const eng::Vector3& n : m->normals) out += "vn " + Str(n.x) + " " + Str(n.y) + " " + Str(n.z) + "\n";
    out += "\n";
    for (const eng::Vector2& t : m->uv) out += "vt " + Str(t.x) + " " + Str(t.y) + "\n";
    // A face names the texture coordinate and normal of a corner only where the file lists them: "a/a/a",
    // "a//a" without texture coordinates (the icosphere, sector, segment), "a/a" or "a" without normals.
    const bool hasUv = !m->uv.empty() && m->uv.size() == m->vertices.size();
    const bool hasNormals = !m->normals.empty() && m->normals.size() == m->vertices.size();
    auto corner = [&](uint32_t index) {
        const std::string idx = std::to_string(index + 1);
        if (hasNormals) return idx + "/" + (hasUv ? idx : "") + "/" + idx;
        return hasUv ? idx + "/" + idx : idx;
    };
    std::vector<eng::Mesh::SubMesh> subs = m->subMeshes;
    if (subs.empty() && !m->indices.empty()) subs.push_back({0, uint32_t(m->indices.size())});
    for (size_t i = 0; i < subs.size(); ++i) {
        std::string name;
        if (ren && i < ren->sharedMaterials().size() && ren->sharedMaterials()[i])
            name = ren->sharedMaterials()[i]->name;
        out += "\nusemtl " + name + "\nusemap " + name + "\n";
        for (uint32_t k = subs[i].start; k + 2 < subs[i].start + subs[i].count; k += 3) {
            out += "f";
            for (uint32_t c = 0; c < 3; ++c) out += " " + corner(m->indices[k + c]);
            out += "\n";
        }
    }
    return out;
}

bool ObjExporter::MeshToFile(const eng::MeshFilter& mf, const std::string& filename, std::string& error) {
    return eng::AtomicFile::Write(filename, MeshToString(mf), error);
}
