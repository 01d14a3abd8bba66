/*
 * Blends a colour from time-sorted keys and converts the keys to and from JSON. The constructor
 * does the sorting that Evaluate depends on, and Read builds through it, so keys in a scene file
 * may come in any order.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng {

// Stable, so keys with equal times keep their given order and form a hard colour step.
Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    if (keys_.empty()) return Color::white();
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    // The early returns leave t strictly between the end keys, so this stops inside the list. With
    // keys at 0.2 and 0.6, t = 0.3 blends by 0.25.
    size_t i = 1;
    while (keys_[i].time < t) ++i;
    const Key &a = keys_[i - 1], &b = keys_[i];
    float span = b.time - a.time;
    return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1);
}

void FieldCodec<Gradient>::Read(Gradient& v, const nlohmann::json& j, FieldReader&) {
    if (!j.is_array()) throw FieldError("expected a list of [time, colour] keys");
    std::vector<Gradient::Key> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& k = j[i];
        if (!k.is_array() || k.size() != 2)
            throw FieldError("[" + std::to_string(i) + "]: expected [time, colour]");
        try {
            keys.push_back({codec::Number(k[0]), codec::ParseColor(k[1])});
        } catch (const FieldError& e) {
            // Adds the key's index to the message.
            throw FieldError("[" + std::to_string(i) + "]: " + e.what());
        }
    }
    v = Gradient(std::move(keys));
}

void FieldCodec<Gradient>::Write(const Gradient& v, nlohmann::json& out) {
    out = nlohmann::json::array();
    for (const auto& k : v.keys()) out.push_back({k.time, {k.color.r, k.color.g, k.color.b, k.color.a}});
}

}  // namespace eng
