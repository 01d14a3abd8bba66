#pragma once
// AToolkit — the general-purpose static members of the game's facade A: list concatenation, swapping,
// shuffling, nearest-element search and sorting by distance, enumeration listings, scene-wide lookups,
// field lookup by name, text templating, clock texts, slot offsets, screenshots and sprites. The facade
// derives from it (struct A : AToolkit { … }), so A::Shuffle(lis) and friends work unchanged.
//
// Sections: 1. lists  2. distances (nearest element, sort by distance)  3. enumerations
//           4. scene and reflection lookups  5. texts and numbers  6. screen capture and sprites
//           7. editor-only operations
//
// Distances by element type: int and float |a − b|; 2D/3D/4D and integer vectors the Euclidean length
// of a − b; transforms, scene objects and components (behaviours) the distance between their world
// positions. Any other element type is "not supported": the searches give −1 and DisSort no list.
#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumSlot.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/toolkit/Rnd.h"

namespace toolkit_detail {

inline eng::Vector3 WorldPos(const eng::Transform* t) {
    return t->position();
}
inline eng::Vector3 WorldPos(const eng::SceneObject* o) {
    return o->transform().position();
}
inline eng::Vector3 WorldPos(const eng::Component* c) {
    return c->transform().position();
}

template <class T>
concept HasWorldPos = requires(const T& t) {
    WorldPos(t);
};

template <class T>
concept DisSupported = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, eng::Vector2> ||
    std::same_as<T, eng::Vector2Int> || std::same_as<T, eng::Vector3> || std::same_as<T, eng::Vector3Int> ||
    std::same_as<T, eng::Vector4> || HasWorldPos<T>;

template <class T>
concept PosDisSupported = std::same_as<T, eng::Vector3> || HasWorldPos<T>;

/// Distance between two values of a supported type.
template <DisSupported T>
float Dis(const T& a, const T& b) {
    if constexpr (std::same_as<T, int>)
        return static_cast<float>(a > b ? a - b : b - a);
    else if constexpr (std::same_as<T, float>)
        return a > b ? a - b : b - a;
    else if constexpr (std::same_as<T, eng::Vector2Int>)
        return eng::Vector2(a - b).magnitude();
    else if constexpr (std::same_as<T, eng::Vector3Int>)
        return eng::Vector3(a - b).magnitude();
    else if constexpr (HasWorldPos<T>)
        return (WorldPos(a) - WorldPos(b)).magnitude();
    else
        return (a - b).magnitude();
}

/// Distance from a value of a supported type to the point p.
template <PosDisSupported T>
float PosDis(const T& a, eng::Vector3 p) {
    if constexpr (std::same_as<T, eng::Vector3>)
        return (a - p).magnitude();
    else
        return (WorldPos(a) - p).magnitude();
}

template <class T, class DisFn>
int NearIdx(const std::vector<T>& lis, DisFn dis) {
    float best = 3.4028235e+38f;
    int result = -1;
    for (size_t i = 0; i < lis.size(); ++i) {
        float d = dis(lis[i]);
        if (d < best) best = d, result = static_cast<int>(i);  // ties keep the earlier index; NaN never wins
    }
    return result;
}

}  // namespace toolkit_detail

/// General-purpose members of the facade A (a static class).
struct AToolkit {
    // ---- 1. Lists --------------------------------------------------------------------------------------
    /// Appends b's elements to a in order and returns a (a list added to itself doubles).
    template <class T>
    static std::vector<T>& Add2List(std::vector<T>& a, const std::vector<T>& b) {
        if (&a == &b) {  // vector::insert may not read from the vector it inserts into
            const size_t n = a.size();
            a.reserve(2 * n);
            for (size_t i = 0; i < n; ++i) a.push_back(a[i]);
            return a;
        }
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    /// Exchanges the two values.
    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
    /// For each index i in turn, swaps element i with the element at Rnd::Idx(count) (over the whole list).
    template <class T>
    static void Shuffle(std::vector<T>& lis) {
        const int n = static_cast<int>(lis.size());
        for (int i = 0; i < n; ++i) std::swap(lis[size_t(i)], lis[size_t(Rnd::Idx(n))]);
    }

    // ---- 2. Distances ------------------------------------------------------------------------------------
    /// Index of the element nearest to t (ties keep the earlier one); −1 for an empty list or an
    /// element type without a distance.
    template <class T>
    static int GetNearIdx(const std::vector<T>& lis, const T& t) {
        if constexpr (toolkit_detail::DisSupported<T>)
            return toolkit_detail::NearIdx(lis, [&](const T& v) { return toolkit_detail::Dis(v, t); });
        else
            return -1;
    }
    /// Index of the element nearest to the point pos; −1 for an empty list or an unsupported type.
    template <class T>
    static int GetPosNearIdx(const std::vector<T>& l, eng::Vector3 pos) {
        if constexpr (toolkit_detail::PosDisSupported<T>)
            return toolkit_detail::NearIdx(l, [&](const T& v) { return toolkit_detail::PosDis(v, pos); });
        else
            return -1;
    }
    /// A new list of l's elements by increasing distance to t (ties in any order); no list (nullopt) for
    /// an empty list or an unsupported type.
    template <class T>
    static std::optional<std::vector<T>> DisSort(const std::vector<T>& l, const T& t) {
        if constexpr (toolkit_detail::DisSupported<T>) {
            if (l.empty()) return std::nullopt;
            std::vector<std::pair<size_t, float>> keyed;
            keyed.reserve(l.size());
            for (size_t i = 0; i < l.size(); ++i) keyed.emplace_back(i, toolkit_detail::Dis(l[i], t));
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
            std::vector<T> out;
            out.reserve(l.size());
            for (const auto& k : keyed) out.push_back(l[k.first]);
            return out;
        } else {
            return std::nullopt;
        }
    }

    // ---- 3. Enumerations ---------------------------------------------------------------------------------
    /// All registered values of the enumeration E (eng::Registry::Enum) in ascending order of value;
    /// std::logic_error when E was never registered.
    template <class E>
    static std::vector<E> EnumArr() {
        std::vector<E> out;
        for (const auto& entry : SortedEnum<E>()) out.push_back(static_cast<E>(entry.first));
        return out;
    }
    /// Their names, in the same order.
    template <class E>
    static std::vector<std::string> EnumStrArr() {
        std::vector<std::string> out;
        for (const auto& entry : SortedEnum<E>()) out.push_back(entry.second);
        return out;
    }

    // ---- 4. Scene and reflection lookups -----------------------------------------------------------------
    /// Every component of type T on active objects of the loaded scenes, in creation order.
    template <class T>
    static std::vector<T*> FOsOT() {
        return eng::World::Get().FindObjectsOfType<T>(false);
    }
    /// The same including inactive objects. (Templates held as resources are not scene objects and are
    /// not listed.)
    template <class T>
    static std::vector<T*> FOsOTA() {
        return eng::World::Get().FindObjectsOfType<T>(true);
    }
    /// The registered field name of a's run-time type or its bases, or nullptr when there is none.
    static const eng::FieldInfo* Field(const eng::Component& a, std::string_view name) {
        return a.typeInfo() ? a.typeInfo()->FindField(name) : nullptr;
    }

    // ---- 5. Texts and numbers
    // ------------------------------------------------------------------------------
    /// Token substitution: keyDatas is a flat list of (token, value) pairs. With one pair, every
    /// occurrence of the token is replaced, or the value appended when the token is absent; with more,
    /// each whole pair replaces its token (an odd last element is ignored); below two elements format is
    /// returned unchanged.
    static std::string Format(std::string_view format, const std::vector<std::string>& keyDatas);
    /// A clock text "MM:SS" of the whole seconds of time (hours dropped: 3725 gives 02:05); negative and
    /// non-finite times give 00:00.
    static std::string TimeStr(float time);
    /// The offset of the first of n centred, unit-spaced slots: (1 − n)·0.5 (3 gives −1, 4 gives −1.5).
    static float Start(int n) { return (1.0f - static_cast<float>(n)) * 0.5f; }
    /// A sprite border in the engine's order: (l, b, r, t).
    static eng::Vector4 SprBorder(float l, float r, float t, float b) { return {l, b, r, t}; }

    // ---- 6. Screen capture and sprites ------------------------------------------------------------------
    /// Makes folder path if needed, captures the screen (size factor 1) to path/name.png; false if it failed.
    static bool Screenshot(const std::string& path, const std::string& name);
    /// The texture of a sprite (nullptr for a sprite without one).
    static std::shared_ptr<eng::Texture> SprTex(const eng::Sprite& spr) { return spr.texture; }
    /// A new sprite covering the whole texture, pivot at its centre (0.5, 0.5); no texture, no area.
    static eng::Sprite TexSpr(std::shared_ptr<eng::Texture> tex);

    // ---- 7. Editor-only operations (nothing to do in the game) ------------------------------------------
    /// Editor use only: in the game there are no asset files, so this returns nullptr.
    template <class T>
    static T* LoadAsset(std::string_view /*path*/) {
        return nullptr;
    }
    /// Editor use only; does nothing in the game.
    static void SetGameViewScale() {}
    /// Editor use only; does nothing in the game.
    static void SaveOpenScenes() {}
    /// Editor use only; does nothing in the game.
    static void PlayerSettingsChange() {}

private:
    template <class E>
    static std::vector<std::pair<int, std::string>> SortedEnum() {
        auto entries = eng::EnumSlot<E>::names;
        if (entries.empty())  // every enumeration has a value: none listed means none registered
            throw std::logic_error(std::string("the enumeration ") + typeid(E).name() +
                                   " is not registered with the engine (Registry::Enum)");
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return entries;
    }
};
