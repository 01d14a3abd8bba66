/*
 * Builds scene objects from templates or primitive meshes and gives them their pose, name and
 * parent. The templated helpers in the header go through Place, and the child variants then look
 * up a descendant with ChildAt. The random scatters end in the single-position RndGo, which picks
 * the template and the rotation, while the spaced one first tests each candidate point against
 * those already kept.
 */
#include "game/level/Crt.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/main/GameController.h"
#include "game/toolkit/Rnd.h"

namespace game {

eng::SceneObject& Crt::Place(const eng::SceneObject& goPf, const Tf& tf, std::string_view name,
                             eng::Transform* parTf) {
    eng::SceneObject& o = eng::World::Get().Instantiate(goPf, tf.t, tf.q(), parTf);
    // This is the local scale, so a scaled parent multiplies the final size.
    o.transform().localScale(tf.s);
    if (!name.empty()) o.name(std::string(name));
    return o;
}

// Walks down one child per run of digits, so "12" is child 12 and "1/2" is child 2 of child 1. A
// minus sign is just a separator, and a path without digits returns t.
eng::Transform* Crt::ChildAt(eng::Transform& t, std::string_view childs) {
    eng::Transform* at = &t;
    size_t i = 0;
    while (i < childs.size()) {
        if (!std::isdigit(static_cast<unsigned char>(childs[i]))) {
            ++i;
            continue;
        }
        // The value stops growing past 100000000, so a long run of digits cannot overflow even a
        // 32-bit long; so large an index then fails the child count test.
        long index = 0;
        for (; i < childs.size() && std::isdigit(static_cast<unsigned char>(childs[i])); ++i)
            index = index > 100000000 ? index : index * 10 + (childs[i] - '0');
        if (index >= at->childCount()) return nullptr;
        at = at->GetChild(int(index));
    }
    return at;
}

eng::SceneObject* Crt::Effect(eng::Vector3 pos, eng::Color col) {
    eng::SceneObject* pf = eng::Resources::Load("Main/Effect");
    if (!pf) return nullptr;
    GameController* gc = eng::World::Get().FindObjectOfType<GameController>();
    eng::SceneObject& o =
        eng::World::Get().Instantiate(*pf, pos, eng::Quaternion::identity(), gc ? &gc->transform() : nullptr);
    if (auto* ren = o.GetComponent<eng::MeshRenderer>()) ren->material().color = col;
    // The destruction is already scheduled when the pointer is returned, so callers must not keep
    // it beyond that second.
    eng::World::Get().Destroy(o, 1);
    return &o;
}

eng::SceneObject& Crt::Pri(eng::PrimitiveType type, const Tf& tf, eng::Color col, std::string_view name,
                           eng::Transform* parTf) {
    // Indexed by the enum's value, so the order must match PrimitiveType.
    static constexpr const char* kNames[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    eng::SceneObject& o = eng::SceneObject::Create(kNames[int(type)]);
    o.AddComponent<eng::MeshFilter>().sharedMesh(eng::Mesh::Primitive(type));
    // All zeros stands for no colour given, so a fully transparent black cannot be requested.
    o.AddComponent<eng::MeshRenderer>().material().color =
        col == eng::Color{0, 0, 0, 0} ? eng::Color::white() : col;
    o.transform().position(tf.t);
    o.transform().rotation(tf.q());
    o.transform().localScale(tf.s);
    if (!name.empty()) o.name(std::string(name));
    // Parented last, so the pose and scale above are set while the object has no parent to alter
    // them.
    if (parTf) o.transform().SetParent(parTf, true);
    return o;
}

eng::SceneObject& Crt::RndGo(eng::Vector3 pos, const std::vector<eng::SceneObject*>& goPfs, RotType rt,
                             eng::Quaternion rot, eng::Transform* parTf) {
    // An empty list has no valid index to draw. The entries must not be null, since the pick is
    // dereferenced.
    if (goPfs.empty()) throw std::out_of_range("Crt::RndGo: no templates to choose from");
    const eng::SceneObject& pf = *goPfs[size_t(Rnd::Idx(int(goPfs.size())))];
    const eng::Quaternion turn = rt == RotType::Def   ? pf.transform().localRotation()
                                 : rt == RotType::Rnd ? eng::Quaternion::Euler(0, Rnd::Ang(), 0)
                                                      : rot;
    return eng::World::Get().Instantiate(pf, pos, turn, parTf);
}

eng::SceneObject& Crt::RndGo(eng::Vector3 a, eng::Vector3 b, const std::vector<eng::SceneObject*>& goPfs,
                             RotType rt, eng::Quaternion rot, eng::Transform* parTf) {
    return RndGo(Rnd::Pos(a, b), goPfs, rt, rot, parTf);
}

// Positions are drawn independently, so objects may overlap; n of zero or less gives an empty list
// even without templates.
std::vector<eng::SceneObject*> Crt::RndGos(eng::Vector3 a, eng::Vector3 b,
                                           const std::vector<eng::SceneObject*>& goPfs, int n, RotType rt,
                                           eng::Quaternion rot, eng::Transform* parTf) {
    std::vector<eng::SceneObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(&RndGo(a, b, goPfs, rt, rot, parTf));
    return out;
}

std::vector<eng::SceneObject*> Crt::RndGos(eng::Vector3 a, eng::Vector3 b,
                                           const std::vector<eng::SceneObject*>& goPfs, int n, float dis,
                                           RotType rt, eng::Quaternion rot, eng::Transform* parTf) {
    return RndGos(a, b, {}, goPfs, n, dis, rt, rot, parTf);
}

std::vector<eng::SceneObject*> Crt::RndGos(eng::Vector3 a, eng::Vector3 b,
                                           const std::vector<eng::SceneObject*>& gos,
                                           const std::vector<eng::SceneObject*>& goPfs, int n, float dis,
                                           RotType rt, eng::Quaternion rot, eng::Transform* parTf) {
    // Null entries in gos are skipped and do not count. With three live gos and n = 10, at most
    // seven objects are made.
    std::vector<eng::Vector3> points;
    for (const eng::SceneObject* g : gos)
        if (g) points.push_back(g->transform().position());
    std::vector<eng::SceneObject*> out;
    for (int attempt = 0; int(points.size()) < n && attempt < kScatterAttempts; ++attempt) {
        const eng::Vector3 p = Rnd::Pos(a, b);
        bool free = true;
        // A point exactly dis away is accepted, since the test is strict.
        for (const eng::Vector3& q : points)
            if ((q - p).magnitude() < dis) {
                free = false;
                break;
            }
        if (!free) continue;
        points.push_back(p);
        out.push_back(&RndGo(p, goPfs, rt, rot, parTf));
    }
    return out;
}

}  // namespace game
