#pragma once
#include <vector>

#include "engine/core/FieldCodecFwd.h"
#include "engine/math/Color.h"

namespace eng {

/// Colour over a 0..1 time: linear blends between keys, held before the first and after the last.
/// A gradient without keys is white.
class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };
    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);
    Color Evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

/// Gradients in scene files: [[time, colour], ...], the colour as [r, g, b(, a)] or "#RRGGBB(AA)".
template <>
struct FieldCodec<Gradient> {
    static constexpr const char* kind = "gradient";
    static void Read(Gradient& v, const nlohmann::json& j, FieldReader&);
    static void Write(const Gradient& v, nlohmann::json& out);
};

}  // namespace eng
