#pragma once
// ExtensionSceneObject — the scene-object extension family: hierarchy lookup by child path, parent
// level and sibling, activation, components, transform operations, hierarchy edits, renderer materials
// and UI colour, as free functions taking the receiver first (`a`, a GoRef: a scene object, a
// component, a collision or a 2D collision, each working on the scene object it names). The rigid-body
// shortcuts (ExtensionSceneObjectRb.h) and the transform properties (ExtensionSceneObjectTf.h) are
// generated and included at the end of this header.
//
// Child paths: {2, 0} is child 0 of child 2; the text form "2/0" (also "2 0", "2,0") splits on every
// run of non-digits, and an empty piece (the empty text, a leading or trailing separator) throws
// FormatError. The empty list {} (written std::initializer_list<int>{}) is the object itself; a path
// computed at run time is passed as a list or an array (std::span<const int>). parent
// counts levels above the direct parent (0 is the parent, 1 the grandparent); sibling is a child index
// under the direct parent.
//
// Failures: nothing is tested for the caller. A child index out of range throws std::out_of_range; a
// missing ancestor, renderer or Find target throws NullReferenceError (game/extensions/
// NullReferenceError.h); generic lookups return nullptr or an empty list when nothing is found.
//
// Sections: 1. hierarchy lookup  2. components  3. activation  4. transform operations
//           5. hierarchy edits  6. renderer and UI colour
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/extensions/GoRef.h"
#include "game/extensions/NullReferenceError.h"

namespace toolkit_detail {
/// The transform at the index path below from.
eng::Transform& ChildAt(eng::Transform& from, std::span<const int> childs);
/// The transform at the text path below from ("2/0"); FormatError for an empty or oversized piece.
eng::Transform& ChildAt(eng::Transform& from, std::string_view childs);
/// The ancestor parent + 1 levels above a; NullReferenceError beyond the root.
eng::Transform& AncestorOf(eng::SceneObject& a, int parent);
/// Destroys gos[i] for sta <= i < end (end < 0: to the end); std::out_of_range before anything is
/// destroyed when the range leaves the list.
void DestroyRange(const std::vector<eng::SceneObject*>& gos, int sta, int end);
/// Throws NullReferenceError naming what when p is null; else *p.
template <class T>
T& Require(T* p, const char* what) {
    if (!p) throw NullReferenceError(what);
    return *p;
}
}  // namespace toolkit_detail

// ---- 1. Hierarchy lookup -----------------------------------------------------------------------------
/// The transform at the child path ({} is the object's own).
eng::Transform& Child(GoRef a, std::initializer_list<int> childs);
/// The same with the path held in a list or an array (one computed at run time).
eng::Transform& Child(GoRef a, std::span<const int> childs);
/// The transform at the text child path ("2/0"); the empty text throws FormatError.
eng::Transform& Child(GoRef a, std::string_view childs = "");
/// The scene object at the child path.
eng::SceneObject& ChildGo(GoRef a, std::initializer_list<int> childs);
/// The same with the path held in a list or an array (one computed at run time).
eng::SceneObject& ChildGo(GoRef a, std::span<const int> childs);
/// The scene object at the text child path.
eng::SceneObject& ChildGo(GoRef a, std::string_view childs = "");
/// The first T on the object at the child path, or nullptr.
template <class T>
T* Child(GoRef a, std::initializer_list<int> childs) {
    return Child(a, childs).gameObject().GetComponent<T>();
}
/// The same with the path held in a list or an array (one computed at run time).
template <class T>
T* Child(GoRef a, std::span<const int> childs) {
    return Child(a, childs).gameObject().GetComponent<T>();
}
/// The first T on the object at the text child path, or nullptr.
template <class T>
T* Child(GoRef a, std::string_view childs = "") {
    return Child(a, childs).gameObject().GetComponent<T>();
}
/// The transform of the ancestor parent + 1 levels up (0: the direct parent).
eng::Transform& Parent(GoRef a, int parent = 0);
/// The scene object of that ancestor.
eng::SceneObject& ParentGo(GoRef a, int parent = 0);
/// The first T on that ancestor, or nullptr.
template <class T>
T* Parent(GoRef a, int parent = 0) {
    return Parent(a, parent).gameObject().GetComponent<T>();
}
/// The child path applied from the ancestor parent + 1 levels up.
eng::Transform& ParentChild(GoRef a, int parent, std::initializer_list<int> childs);
/// The same with the path held in a list or an array (one computed at run time).
eng::Transform& ParentChild(GoRef a, int parent, std::span<const int> childs);
/// The text child path applied from that ancestor.
eng::Transform& ParentChild(GoRef a, int parent = 0, std::string_view childs = "");
/// The scene object at the child path of the ancestor.
eng::SceneObject& ParentChildGo(GoRef a, int parent, std::initializer_list<int> childs);
/// The same with the path held in a list or an array (one computed at run time).
eng::SceneObject& ParentChildGo(GoRef a, int parent, std::span<const int> childs);
/// The scene object at the text child path of the ancestor.
eng::SceneObject& ParentChildGo(GoRef a, int parent = 0, std::string_view childs = "");
/// The first T on the object at the child path of the ancestor, or nullptr.
template <class T>
T* ParentChild(GoRef a, int parent, std::initializer_list<int> childs) {
    return ParentChild(a, parent, childs).gameObject().GetComponent<T>();
}
/// The same with the path held in a list or an array (one computed at run time).
template <class T>
T* ParentChild(GoRef a, int parent, std::span<const int> childs) {
    return ParentChild(a, parent, childs).gameObject().GetComponent<T>();
}
/// The first T on the object at the text child path of the ancestor, or nullptr.
template <class T>
T* ParentChild(GoRef a, int parent = 0, std::string_view childs = "") {
    return ParentChild(a, parent, childs).gameObject().GetComponent<T>();
}
/// Child number sibling of the direct parent (0 is the parent's first child, maybe a itself).
eng::Transform& Sibling(GoRef a, int sibling = 0);
/// The scene object of that sibling.
eng::SceneObject& SiblingGo(GoRef a, int sibling = 0);
/// The first T on that sibling, or nullptr.
template <class T>
T* Sibling(GoRef a, int sibling = 0) {
    return Sibling(a, sibling).gameObject().GetComponent<T>();
}
/// The transforms of the direct children, in child order.
std::vector<eng::Transform*> Childs(GoRef a);
/// The scene objects of the direct children, in child order.
std::vector<eng::SceneObject*> ChildGos(GoRef a);
/// For each direct child in order that carries a T, its first T (grandchildren are not looked at).
template <class T>
std::vector<T*> Childs(GoRef a) {
    std::vector<T*> out;
    for (eng::Transform* c : a->transform().children())
        if (T* t = c->gameObject().GetComponent<T>()) out.push_back(t);
    return out;
}
/// The descendant at the name or slash path below the object ("Body/Head"), or nullptr.
eng::Transform* Find(GoRef a, std::string_view name);
/// The scene object of that descendant; NullReferenceError when there is none.
eng::SceneObject& FindGo(GoRef a, std::string_view name);
/// The first T on that descendant, or nullptr; NullReferenceError when there is no descendant.
template <class T>
T* Find(GoRef a, std::string_view name) {
    return FindGo(a, name).GetComponent<T>();
}

// ---- 2. Components -------------------------------------------------------------------------------------
/// The first T on the object, or nullptr.
template <class T>
T* Gc(GoRef a) {
    return a->GetComponent<T>();
}
/// The first T on the object or an active descendant (depth first), or nullptr.
template <class T>
T* Gcic(GoRef a) {
    return a->GetComponentInChildren<T>();
}
/// The first T on the object or an ancestor, or nullptr.
template <class T>
T* Gcip(GoRef a) {
    return a->GetComponentInParent<T>();
}
/// Every T on the object.
template <class T>
std::vector<T*> Gcs(GoRef a) {
    return a->GetComponents<T>();
}
/// Every T on the object and its active descendants, the object's own first.
template <class T>
std::vector<T*> Gcsic(GoRef a) {
    return a->GetComponentsInChildren<T>();
}
/// Every T on the object and its ancestors, nearest first.
template <class T>
std::vector<T*> Gcsip(GoRef a) {
    std::vector<T*> out;
    for (eng::Transform* t = &a->transform(); t; t = t->parent()) t->gameObject().GetComponents(out);
    return out;
}
/// The object's own Ts followed by those of its active descendants, each once. The own come also when
/// the object is inactive (the in-children lookup would skip it whole), so a hidden object's parts can
/// be prepared before it is shown.
template <class T>
std::vector<T*> Gca(GoRef a) {
    std::vector<T*> out = a->GetComponents<T>();
    for (eng::Transform* c : a->transform().children()) {
        std::vector<T*> below = c->gameObject().GetComponentsInChildren<T>();
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}
/// Whether the object carries a T.
template <class T>
bool Contains(GoRef a) {
    return a->GetComponent<T>() != nullptr;
}

// ---- 3. Activation (the object's own flag) ---------------------------------------------------------------
/// Sets the object's own active flag.
void Active(GoRef a, bool active);
/// Activates the object.
void Show(GoRef a);
/// Deactivates the object.
void Hide(GoRef a);
/// Sets the own flag of child number sibling of the direct parent.
void SiblingActive(GoRef a, bool active, int sibling = 0);
/// Activates that sibling.
void SiblingShow(GoRef a, int sibling = 0);
/// Deactivates that sibling.
void SiblingHide(GoRef a, int sibling = 0);
/// Sets the own flag of the ancestor parent + 1 levels up.
void ParentActive(GoRef a, bool active, int parent = 0);
/// Activates that ancestor.
void ParentShow(GoRef a, int parent = 0);
/// Deactivates that ancestor.
void ParentHide(GoRef a, int parent = 0);
/// Sets the own flag of the object at the child path.
void ChildActive(GoRef a, bool active, std::initializer_list<int> childs);
/// The same with the path held in a list or an array (one computed at run time).
void ChildActive(GoRef a, bool active, std::span<const int> childs);
/// Sets the own flag of the object at the text child path.
void ChildActive(GoRef a, bool active, std::string_view childs = "");
/// Activates the object at the child path.
void ChildShow(GoRef a, std::initializer_list<int> childs);
/// The same with the path held in a list or an array (one computed at run time).
void ChildShow(GoRef a, std::span<const int> childs);
/// Activates the object at the text child path.
void ChildShow(GoRef a, std::string_view childs = "");
/// Deactivates the object at the child path.
void ChildHide(GoRef a, std::initializer_list<int> childs);
/// The same with the path held in a list or an array (one computed at run time).
void ChildHide(GoRef a, std::span<const int> childs);
/// Deactivates the object at the text child path.
void ChildHide(GoRef a, std::string_view childs = "");
/// Sets the own flag of the object at the child path of the ancestor.
void ParentChildActive(GoRef a, bool active, int parent, std::initializer_list<int> childs);
/// The same with the path held in a list or an array (one computed at run time).
void ParentChildActive(GoRef a, bool active, int parent, std::span<const int> childs);
/// Sets the own flag of the object at the text child path of the ancestor.
void ParentChildActive(GoRef a, bool active, int parent = 0, std::string_view childs = "");
/// Activates the object at the child path of the ancestor.
void ParentChildShow(GoRef a, int parent, std::initializer_list<int> childs);
/// The same with the path held in a list or an array (one computed at run time).
void ParentChildShow(GoRef a, int parent, std::span<const int> childs);
/// Activates the object at the text child path of the ancestor.
void ParentChildShow(GoRef a, int parent = 0, std::string_view childs = "");
/// Deactivates the object at the child path of the ancestor.
void ParentChildHide(GoRef a, int parent, std::initializer_list<int> childs);
/// The same with the path held in a list or an array (one computed at run time).
void ParentChildHide(GoRef a, int parent, std::span<const int> childs);
/// Deactivates the object at the text child path of the ancestor.
void ParentChildHide(GoRef a, int parent = 0, std::string_view childs = "");
/// The object is not marked for destruction and its own flag is set (its parents do not matter).
bool Enabled(GoRef a);
/// The same through a handle, which may outlive its object: false once the object is gone. (A template,
/// so that a scene object passed as such goes to the receiver's form, not to a handle made of it.)
template <class T>
requires std::is_convertible_v<T*, eng::SceneObject*>
bool Enabled(const eng::Ref<T>& a) {
    eng::SceneObject* o = a.get();
    return o && Enabled(*o);
}

// ---- 4. Transform operations ---------------------------------------------------------------------------
/// Direction from local to world space (rotation only).
eng::Vector3 TfDir(GoRef a, float x, float y, float z);
/// Direction from local to world space (rotation only).
eng::Vector3 TfDir(GoRef a, eng::Vector3 dir);
/// Direction from world to local space.
eng::Vector3 TfInvDir(GoRef a, float x, float y, float z);
/// Direction from world to local space.
eng::Vector3 TfInvDir(GoRef a, eng::Vector3 dir);
/// Point from local to world space (scale, rotation, position).
eng::Vector3 TfPnt(GoRef a, float x, float y, float z);
/// Point from local to world space (scale, rotation, position).
eng::Vector3 TfPnt(GoRef a, eng::Vector3 pnt);
/// Point from world to local space.
eng::Vector3 TfInvPnt(GoRef a, float x, float y, float z);
/// Point from world to local space.
eng::Vector3 TfInvPnt(GoRef a, eng::Vector3 pnt);
/// Vector from local to world space (scale and rotation, no translation).
eng::Vector3 TfVec(GoRef a, float x, float y, float z);
/// Vector from local to world space (scale and rotation, no translation).
eng::Vector3 TfVec(GoRef a, eng::Vector3 vec);
/// Vector from world to local space.
eng::Vector3 TfInvVec(GoRef a, float x, float y, float z);
/// Vector from world to local space.
eng::Vector3 TfInvVec(GoRef a, eng::Vector3 vec);
/// Turns the object so that its forward axis points at tf (world up).
void TfLookAt(GoRef a, const eng::Transform& tf);
/// Turns the object so that its forward axis points at tf, its up towards up.
void TfLookAt(GoRef a, const eng::Transform& tf, eng::Vector3 up);
/// Turns the object so that its forward axis points at the point pos (world up).
void TfLookAt(GoRef a, eng::Vector3 pos);
/// Turns the object so that its forward axis points at the point pos, its up towards up.
void TfLookAt(GoRef a, eng::Vector3 pos, eng::Vector3 up);
/// Rotates by Euler angles (degrees) in the object's own space, or in world space.
void TfRot(GoRef a, float x, float y, float z, eng::Space spc = eng::Space::Self);
/// Rotates by Euler angles (degrees) in the object's own space, or in world space.
void TfRot(GoRef a, eng::Vector3 rot, eng::Space spc = eng::Space::Self);
/// Rotates by ang degrees about axis, in the object's own space or in world space.
void TfRot(GoRef a, eng::Vector3 axis, float ang, eng::Space spc = eng::Space::Self);
/// Rotates about the world point pnt and axis by ang degrees (moves and turns).
void TfRotAround(GoRef a, eng::Vector3 pnt, eng::Vector3 axis, float ang);
/// Translates in the object's own space, or in world space.
void TfTra(GoRef a, float x, float y, float z, eng::Space spc = eng::Space::Self);
/// Translates along the axes of tf.
void TfTra(GoRef a, float x, float y, float z, const eng::Transform& tf);
/// Translates in the object's own space, or in world space.
void TfTra(GoRef a, eng::Vector3 tra, eng::Space spc = eng::Space::Self);
/// Translates along the axes of tf.
void TfTra(GoRef a, eng::Vector3 tra, const eng::Transform& tf);

// ---- 5. Hierarchy edits --------------------------------------------------------------------------------
/// Moves the object to index i among its siblings.
void SibIdx(GoRef a, int i);
/// The object's index among its siblings.
int SibIdx(GoRef a);
/// Moves the object to the first sibling position.
void SibFirst(GoRef a);
/// Moves the object to the last sibling position.
void SibLast(GoRef a);
/// Re-parents the object under parTf, keeping its world placement. std::invalid_argument when parTf is
/// the object itself or one of its descendants (nothing moves).
void Parent(GoRef a, eng::Transform& parTf);
/// Destroys the object t seconds of game time from now (0: at the end of this frame); for a component,
/// its object (eng::Destroy, a function object, is never found through the argument).
void Destroy(GoRef a, float t = 0);
/// Destroys the direct children with index sta <= i < end (end < 0: up to the last child). A range
/// beyond the children throws std::out_of_range before anything is destroyed.
void DestroyChilds(GoRef a, int sta = 0, int end = -1);
/// Over Childs<T>() (T a behaviour type): destroys the scene object of each entry with index
/// sta <= i < end (end < 0: to the end); a range beyond the list throws std::out_of_range first.
template <class T>
void DestroyChilds(GoRef a, int sta = 0, int end = -1) {
    static_assert(std::is_base_of_v<eng::Behaviour, T>, "DestroyChilds<T> takes a behaviour type");
    std::vector<T*> lis = Childs<T>(a);
    std::vector<eng::SceneObject*> gos;
    for (T* t : lis) gos.push_back(&t->gameObject());
    toolkit_detail::DestroyRange(gos, sta, end);
}

// ---- 6. Renderer and UI colour ---------------------------------------------------------------------------
/// The renderer's own material of slot 0 (copied from the shared one on first use).
eng::Material& RenMat(GoRef a);
/// The renderer's own materials, in slot order.
std::vector<std::shared_ptr<eng::Material>>& RenMats(GoRef a);
/// Sets the main colour of RenMat().
void RenMatCol(GoRef a, eng::Color col);
/// Sets the colour property name of RenMat().
void RenMatCol(GoRef a, const std::string& name, eng::Color col);
/// The main colour of RenMat().
eng::Color RenMatCol(GoRef a);
/// The colour property name of RenMat().
eng::Color RenMatCol(GoRef a, const std::string& name);
/// Every own material of every renderer in Gca order, renderer by renderer, slots in order.
std::vector<std::shared_ptr<eng::Material>> MatLis(GoRef a);
/// MatLis() after switching every material in it to the Transparent rendering mode.
std::vector<std::shared_ptr<eng::Material>> MatLisTransparent(GoRef a);
/// The display colour: a UI image's or text's colour, else a 3D text's colour, else col.
eng::Color UiCol(GoRef a, eng::Color col = {0, 0, 0, 0});
/// Whether the object carries the tag.
bool Tag(GoRef a, std::string_view tag);

#include "game/extensions/ExtensionSceneObjectRb.h"
#include "game/extensions/ExtensionSceneObjectTf.h"
