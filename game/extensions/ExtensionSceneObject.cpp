#include "game/extensions/ExtensionSceneObject.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/extensions/FormatError.h"
#include "game/extensions/Mat.h"

namespace toolkit_detail {

eng::Transform& ChildAt(eng::Transform& from, std::span<const int> childs) {
    eng::Transform* t = &from;
    for (int i : childs) t = t->GetChild(i);  // at(): std::out_of_range past the last child
    return *t;
}

namespace {

// One piece of a text child path: a run of decimal digits that fits an int.
int ParseIndex(std::string_view piece, std::string_view whole) {
    int value = 0;
    const char* end = piece.data() + piece.size();
    // from_chars skips no white space and reports a value too large for int through ec instead of
    // wrapping it.
    auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    // Three separate failures: no digits at all, a number that does not fit (99999999999), or
    // characters left after the digits.
    if (piece.empty() || ec != std::errc() || ptr != end)
        throw FormatError("child path \"" + std::string(whole) + "\": \"" + std::string(piece) +
                          "\" is not a child index");
    return value;
}

// Unlike std::isdigit, this comparison accepts a negative char without undefined behaviour.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

eng::Transform& ChildAt(eng::Transform& from, std::string_view childs) {
    // Split on every run of non-digits ("\D+"): "2/0", "2 0" and "2,0" are the path [2, 0]; a leading or
    // trailing separator, or the empty text, leaves an empty piece, which is not a number.
    eng::Transform* t = &from;
    // For "2/0" the first round reads "2" and skips the slash; the second starts at 2, reads "0"
    // and ends at size 3.
    size_t start = 0;
    while (true) {
        size_t stop = start;
        while (stop < childs.size() && IsDigit(childs[stop])) ++stop;
        // Parsing and descending alternate, so in "9/" a missing tenth child is reported before
        // the empty last piece is looked at.
        t = t->GetChild(ParseIndex(childs.substr(start, stop - start), childs));
        // This test must stand before the separator skip: in "2/" the skip then reaches the end,
        // and one more round meets the empty piece and throws instead of accepting the path.
        if (stop == childs.size()) return *t;
        start = stop;
        while (start < childs.size() && !IsDigit(childs[start])) ++start;
    }
}

// Climbs parent + 1 times, so 0 is the direct parent and 1 the grandparent. A negative count skips
// the loop and gives a's own transform.
eng::Transform& AncestorOf(eng::SceneObject& a, int parent) {
    eng::Transform* t = &a.transform();
    for (int level = 0; level <= parent; ++level) {
        t = t->parent();
        // Stops the climb before the next round would go through a null pointer. The message gives
        // the number of levels asked for, not the level where the hierarchy ended.
        if (!t)
            throw NullReferenceError(a.name() + " has no ancestor " + std::to_string(parent + 1) +
                                     " level(s) up");
    }
    return *t;
}

// Works on the half-open range [sta, end), where a negative end stands for the size of the list.
// With 4 entries, (1, -1) destroys entries 1, 2 and 3, while (1, 3) destroys 1 and 2. A start at
// or past a valid end destroys nothing and is not an error. The entries must not be null.
void DestroyRange(const std::vector<eng::SceneObject*>& gos, int sta, int end) {
    const int count = static_cast<int>(gos.size());
    if (end < 0) end = count;
    // Both bounds are checked before the first destruction, so a rejected range leaves the entries
    // untouched.
    if (sta < 0 || end > count)
        throw std::out_of_range("DestroyChilds: " + std::to_string(sta) + ".." + std::to_string(end) +
                                " outside " + std::to_string(count) + " entries");
    for (int i = sta; i < end; ++i) eng::Destroy(*gos[size_t(i)]);
}

}  // namespace toolkit_detail

using toolkit_detail::AncestorOf;
using toolkit_detail::ChildAt;

// ---- 1. Hierarchy lookup
eng::Transform& Child(GoRef a, std::initializer_list<int> childs) {
    return ChildAt(a->transform(), std::span<const int>(childs.begin(), childs.size()));
}
eng::Transform& Child(GoRef a, std::span<const int> childs) {
    return ChildAt(a->transform(), childs);
}
eng::Transform& Child(GoRef a, std::string_view childs) {
    return ChildAt(a->transform(), childs);
}
eng::SceneObject& ChildGo(GoRef a, std::initializer_list<int> childs) {
    return Child(a, childs).gameObject();
}
eng::SceneObject& ChildGo(GoRef a, std::span<const int> childs) {
    return Child(a, childs).gameObject();
}
eng::SceneObject& ChildGo(GoRef a, std::string_view childs) {
    return Child(a, childs).gameObject();
}
eng::Transform& Parent(GoRef a, int parent) {
    return AncestorOf(a, parent);
}
eng::SceneObject& ParentGo(GoRef a, int parent) {
    return AncestorOf(a, parent).gameObject();
}
eng::Transform& ParentChild(GoRef a, int parent, std::initializer_list<int> childs) {
    return ChildAt(AncestorOf(a, parent), std::span<const int>(childs.begin(), childs.size()));
}
eng::Transform& ParentChild(GoRef a, int parent, std::span<const int> childs) {
    return ChildAt(AncestorOf(a, parent), childs);
}
eng::Transform& ParentChild(GoRef a, int parent, std::string_view childs) {
    return ChildAt(AncestorOf(a, parent), childs);
}
eng::SceneObject& ParentChildGo(GoRef a, int parent, std::initializer_list<int> childs) {
    return ParentChild(a, parent, childs).gameObject();
}
eng::SceneObject& ParentChildGo(GoRef a, int parent, std::span<const int> childs) {
    return ParentChild(a, parent, childs).gameObject();
}
eng::SceneObject& ParentChildGo(GoRef a, int parent, std::string_view childs) {
    return ParentChild(a, parent, childs).gameObject();
}
eng::Transform& Sibling(GoRef a, int sibling) {
    return *AncestorOf(a, 0).GetChild(sibling);
}
eng::SceneObject& SiblingGo(GoRef a, int sibling) {
    return Sibling(a, sibling).gameObject();
}
std::vector<eng::Transform*> Childs(GoRef a) {
    return a->transform().children();
}
std::vector<eng::SceneObject*> ChildGos(GoRef a) {
    std::vector<eng::SceneObject*> out;
    out.reserve(a->transform().children().size());
    for (eng::Transform* c : a->transform().children()) out.push_back(&c->gameObject());
    return out;
}
eng::Transform* Find(GoRef a, std::string_view name) {
    return a->transform().Find(name);
}
eng::SceneObject& FindGo(GoRef a, std::string_view name) {
    eng::Transform* t = a->transform().Find(name);
    if (!t) throw NullReferenceError(a->name() + " has no descendant \"" + std::string(name) + "\"");
    return t->gameObject();
}

// ---- 3. Activation
void Active(GoRef a, bool active) {
    a->SetActive(active);
}
void Show(GoRef a) {
    a->SetActive(true);
}
void Hide(GoRef a) {
    a->SetActive(false);
}
void SiblingActive(GoRef a, bool active, int sibling) {
    SiblingGo(a, sibling).SetActive(active);
}
void SiblingShow(GoRef a, int sibling) {
    SiblingActive(a, true, sibling);
}
void SiblingHide(GoRef a, int sibling) {
    SiblingActive(a, false, sibling);
}
void ParentActive(GoRef a, bool active, int parent) {
    ParentGo(a, parent).SetActive(active);
}
void ParentShow(GoRef a, int parent) {
    ParentActive(a, true, parent);
}
void ParentHide(GoRef a, int parent) {
    ParentActive(a, false, parent);
}
void ChildActive(GoRef a, bool active, std::initializer_list<int> childs) {
    ChildGo(a, childs).SetActive(active);
}
void ChildActive(GoRef a, bool active, std::span<const int> childs) {
    ChildGo(a, childs).SetActive(active);
}
void ChildActive(GoRef a, bool active, std::string_view childs) {
    ChildGo(a, childs).SetActive(active);
}
void ChildShow(GoRef a, std::initializer_list<int> childs) {
    ChildActive(a, true, childs);
}
void ChildShow(GoRef a, std::span<const int> childs) {
    ChildActive(a, true, childs);
}
void ChildShow(GoRef a, std::string_view childs) {
    ChildActive(a, true, childs);
}
void ChildHide(GoRef a, std::initializer_list<int> childs) {
    ChildActive(a, false, childs);
}
void ChildHide(GoRef a, std::span<const int> childs) {
    ChildActive(a, false, childs);
}
void ChildHide(GoRef a, std::string_view childs) {
    ChildActive(a, false, childs);
}
void ParentChildActive(GoRef a, bool active, int parent, std::initializer_list<int> childs) {
    ParentChildGo(a, parent, childs).SetActive(active);
}
void ParentChildActive(GoRef a, bool active, int parent, std::span<const int> childs) {
    ParentChildGo(a, parent, childs).SetActive(active);
}
void ParentChildActive(GoRef a, bool active, int parent, std::string_view childs) {
    ParentChildGo(a, parent, childs).SetActive(active);
}
void ParentChildShow(GoRef a, int parent, std::initializer_list<int> childs) {
    ParentChildActive(a, true, parent, childs);
}
void ParentChildShow(GoRef a, int parent, std::span<const int> childs) {
    ParentChildActive(a, true, parent, childs);
}
void ParentChildShow(GoRef a, int parent, std::string_view childs) {
    ParentChildActive(a, true, parent, childs);
}
void ParentChildHide(GoRef a, int parent, std::initializer_list<int> childs) {
    ParentChildActive(a, false, parent, childs);
}
void ParentChildHide(GoRef a, int parent, std::span<const int> childs) {
    ParentChildActive(a, false, parent, childs);
}
void ParentChildHide(GoRef a, int parent, std::string_view childs) {
    ParentChildActive(a, false, parent, childs);
}
bool Enabled(GoRef a) {
    return !a->destroyPending() && a->activeSelf();
}

// ---- 4. Transform operations
eng::Vector3 TfDir(GoRef a, float x, float y, float z) {
    return a->transform().TransformDirection({x, y, z});
}
eng::Vector3 TfDir(GoRef a, eng::Vector3 dir) {
    return a->transform().TransformDirection(dir);
}
eng::Vector3 TfInvDir(GoRef a, float x, float y, float z) {
    return a->transform().InverseTransformDirection({x, y, z});
}
eng::Vector3 TfInvDir(GoRef a, eng::Vector3 dir) {
    return a->transform().InverseTransformDirection(dir);
}
eng::Vector3 TfPnt(GoRef a, float x, float y, float z) {
    return a->transform().TransformPoint({x, y, z});
}
eng::Vector3 TfPnt(GoRef a, eng::Vector3 pnt) {
    return a->transform().TransformPoint(pnt);
}
eng::Vector3 TfInvPnt(GoRef a, float x, float y, float z) {
    return a->transform().InverseTransformPoint({x, y, z});
}
eng::Vector3 TfInvPnt(GoRef a, eng::Vector3 pnt) {
    return a->transform().InverseTransformPoint(pnt);
}
eng::Vector3 TfVec(GoRef a, float x, float y, float z) {
    return a->transform().TransformVector({x, y, z});
}
eng::Vector3 TfVec(GoRef a, eng::Vector3 vec) {
    return a->transform().TransformVector(vec);
}
eng::Vector3 TfInvVec(GoRef a, float x, float y, float z) {
    return a->transform().InverseTransformVector({x, y, z});
}
eng::Vector3 TfInvVec(GoRef a, eng::Vector3 vec) {
    return a->transform().InverseTransformVector(vec);
}
void TfLookAt(GoRef a, const eng::Transform& tf) {
    a->transform().LookAt(tf);
}
void TfLookAt(GoRef a, const eng::Transform& tf, eng::Vector3 up) {
    a->transform().LookAt(tf, up);
}
void TfLookAt(GoRef a, eng::Vector3 pos) {
    a->transform().LookAt(pos);
}
void TfLookAt(GoRef a, eng::Vector3 pos, eng::Vector3 up) {
    a->transform().LookAt(pos, up);
}
void TfRot(GoRef a, float x, float y, float z, eng::Space spc) {
    a->transform().Rotate({x, y, z}, spc);
}
void TfRot(GoRef a, eng::Vector3 rot, eng::Space spc) {
    a->transform().Rotate(rot, spc);
}
void TfRot(GoRef a, eng::Vector3 axis, float ang, eng::Space spc) {
    a->transform().Rotate(axis, ang, spc);
}
void TfRotAround(GoRef a, eng::Vector3 pnt, eng::Vector3 axis, float ang) {
    a->transform().RotateAround(pnt, axis, ang);
}
void TfTra(GoRef a, float x, float y, float z, eng::Space spc) {
    a->transform().Translate({x, y, z}, spc);
}
void TfTra(GoRef a, float x, float y, float z, const eng::Transform& tf) {
    TfTra(a, eng::Vector3{x, y, z}, tf);
}
void TfTra(GoRef a, eng::Vector3 tra, eng::Space spc) {
    a->transform().Translate(tra, spc);
}
void TfTra(GoRef a, eng::Vector3 tra, const eng::Transform& tf) {
    a->transform().Translate(tf.TransformDirection(tra), eng::Space::World);
}

// ---- 5. Hierarchy edits
void SibIdx(GoRef a, int i) {
    a->transform().SetSiblingIndex(i);
}
int SibIdx(GoRef a) {
    return a->transform().GetSiblingIndex();
}
void SibFirst(GoRef a) {
    a->transform().SetAsFirstSibling();
}
void SibLast(GoRef a) {
    a->transform().SetAsLastSibling();
}
void Parent(GoRef a, eng::Transform& parTf) {
    for (const eng::Transform* t = &parTf; t; t = t->parent())
        if (t == &a->transform())
            throw std::invalid_argument("Parent: " + parTf.gameObject().Path() + " is " +
                                        (t == &parTf ? "the object itself" : "below " + a->Path()) +
                                        ", which cannot become its parent");
    a->transform().SetParent(&parTf, true);
}
void Destroy(GoRef a, float t) {
    eng::Destroy(a, t);
}
void DestroyChilds(GoRef a, int sta, int end) {
    toolkit_detail::DestroyRange(ChildGos(a), sta, end);
}

// ---- 6. Renderer and UI colour
namespace {
eng::MeshRenderer& RendererOf(GoRef a) {
    return toolkit_detail::Require(a->GetComponent<eng::MeshRenderer>(), "the object has no renderer");
}
}  // namespace

eng::Material& RenMat(GoRef a) {
    return RendererOf(a).material();
}
std::vector<std::shared_ptr<eng::Material>>& RenMats(GoRef a) {
    return RendererOf(a).materials();
}
void RenMatCol(GoRef a, eng::Color col) {
    RenMat(a).color = col;
}
void RenMatCol(GoRef a, const std::string& name, eng::Color col) {
    RenMat(a).SetColor(name, col);
}
eng::Color RenMatCol(GoRef a) {
    return RenMat(a).color;
}
eng::Color RenMatCol(GoRef a, const std::string& name) {
    return RenMat(a).GetColor(name);
}
std::vector<std::shared_ptr<eng::Material>> MatLis(GoRef a) {
    std::vector<std::shared_ptr<eng::Material>> out;
    for (eng::MeshRenderer* r : Gca<eng::MeshRenderer>(a))
        for (const auto& m : r->materials()) out.push_back(m);
    return out;
}
std::vector<std::shared_ptr<eng::Material>> MatLisTransparent(GoRef a) {
    auto lis = MatLis(a);
    for (const auto& m : lis)
        if (m) Mat::RenMode(*m, RenderingMode::Transparent);
    return lis;
}
eng::Color UiCol(GoRef a, eng::Color col) {
    if (auto* image = a->GetComponent<eng::Image>()) return image->color;
    if (auto* text = a->GetComponent<eng::Text>()) return text->color;
    // The engine's 3D text is also its rich-text label (it reads the colour markup itself).
    if (auto* mesh = a->GetComponent<eng::TextMesh>()) return mesh->color;
    return col;
}
bool Tag(GoRef a, std::string_view tag) {
    return a->CompareTag(tag);
}
