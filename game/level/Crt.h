#pragma once
// Crt — putting objects into the scene: templates instantiated at a Tf placement record (optionally
// destroyed after a time), coloured primitive shapes, the shared effect, and random scatters of
// templates in a box, optionally keeping a minimum spacing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "game/level/RotType.h"
#include "game/toolkit/Tf.h"

namespace eng {
enum class PrimitiveType;  // engine/render/Mesh.h
}

namespace game {

/// Object creation helpers (a static class without state). "parTf" is the new object's parent (nullptr:
/// the scene root). Templates are prototypes from eng::Resources::Load or live objects to copy.
struct Crt {
    /// The most points the spaced scatter draws before it settles for fewer objects than asked.
    static constexpr int kScatterAttempts = 100000;

    /// Instantiates the template "Main/Effect" at pos (no rotation) under the game controller's object
    /// (the root when there is none), colours its renderer's material col and destroys it 1 s later.
    /// nullptr (the loader reports the missing template once) when the template cannot be loaded.
    static eng::SceneObject* Effect(eng::Vector3 pos, eng::Color col);
    /// A primitive shape at tf.t with rotation tf.q() and local scale tf.s, coloured col (white when col
    /// is all zero), named name unless empty, then made a child of parTf keeping its world placement.
    static eng::SceneObject& Pri(eng::PrimitiveType type, const Tf& tf, eng::Color col,
                                 std::string_view name = {}, eng::Transform* parTf = nullptr);

    /// A copy of goPf at tf.t with rotation tf.q() under parTf, local scale tf.s, named name unless
    /// empty; its component T (nullptr when it has none).
    template <class T>
    static T* Go(const eng::SceneObject& goPf, const Tf& tf, std::string_view name = {},
                 eng::Transform* parTf = nullptr) {
        return Place(goPf, tf, name, parTf).GetComponent<T>();
    }
    /// Go, and the new object is destroyed after time seconds of game time.
    template <class T>
    static T* DstGo(const eng::SceneObject& goPf, const Tf& tf, float time, std::string_view name = {},
                    eng::Transform* parTf = nullptr) {
        eng::SceneObject& o = Place(goPf, tf, name, parTf);
        eng::World::Get().Destroy(o, time);
        return o.GetComponent<T>();
    }
    /// Go, returning the component T of the descendant at the child path childs (child indices, any run
    /// of non-digits separating them: "0/1/0"); nullptr when the path leads nowhere.
    template <class T>
    static T* GoChild(const eng::SceneObject& goPf, const Tf& tf, std::string_view childs,
                      std::string_view name = {}, eng::Transform* parTf = nullptr) {
        eng::Transform* child = ChildAt(Place(goPf, tf, name, parTf).transform(), childs);
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }
    /// GoChild, and the new object is destroyed after time seconds.
    template <class T>
    static T* DstGoChild(const eng::SceneObject& goPf, const Tf& tf, float time, std::string_view childs,
                         std::string_view name = {}, eng::Transform* parTf = nullptr) {
        eng::SceneObject& o = Place(goPf, tf, name, parTf);
        eng::World::Get().Destroy(o, time);
        eng::Transform* child = ChildAt(o.transform(), childs);
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }

    /// A copy of a template picked uniformly from goPfs at pos under parTf, turned by rt: the template's
    /// own rotation, a random heading, or rot. Throws std::out_of_range when goPfs is empty.
    static eng::SceneObject& RndGo(eng::Vector3 pos, const std::vector<eng::SceneObject*>& goPfs, RotType rt,
                                   eng::Quaternion rot = eng::Quaternion::identity(),
                                   eng::Transform* parTf = nullptr);
    /// RndGo at a uniform random point of the box spanned by a and b.
    static eng::SceneObject& RndGo(eng::Vector3 a, eng::Vector3 b,
                                   const std::vector<eng::SceneObject*>& goPfs, RotType rt,
                                   eng::Quaternion rot = eng::Quaternion::identity(),
                                   eng::Transform* parTf = nullptr);
    /// n objects, each by RndGo in the box of a and b.
    static std::vector<eng::SceneObject*> RndGos(eng::Vector3 a, eng::Vector3 b,
                                                 const std::vector<eng::SceneObject*>& goPfs, int n,
                                                 RotType rt,
                                                 eng::Quaternion rot = eng::Quaternion::identity(),
                                                 eng::Transform* parTf = nullptr);
    /// The spaced scatter with no objects there before.
    static std::vector<eng::SceneObject*> RndGos(eng::Vector3 a, eng::Vector3 b,
                                                 const std::vector<eng::SceneObject*>& goPfs, int n,
                                                 float dis, RotType rt,
                                                 eng::Quaternion rot = eng::Quaternion::identity(),
                                                 eng::Transform* parTf = nullptr);
    /// The spaced scatter: random points of the box of a and b, each kept (and an object made there) when
    /// no point so far, the positions of gos included, lies closer than dis, until n points are kept
    /// (gos count towards n) or kScatterAttempts points were drawn. The result holds the new objects only
    /// and may be shorter than asked when the box cannot hold them.
    static std::vector<eng::SceneObject*> RndGos(eng::Vector3 a, eng::Vector3 b,
                                                 const std::vector<eng::SceneObject*>& gos,
                                                 const std::vector<eng::SceneObject*>& goPfs, int n,
                                                 float dis, RotType rt,
                                                 eng::Quaternion rot = eng::Quaternion::identity(),
                                                 eng::Transform* parTf = nullptr);

    /// The descendant of t at a child path of indices, or nullptr; an empty path is t itself.
    static eng::Transform* ChildAt(eng::Transform& t, std::string_view childs);

private:
    static eng::SceneObject& Place(const eng::SceneObject& goPf, const Tf& tf, std::string_view name,
                                   eng::Transform* parTf);
};

}  // namespace game
