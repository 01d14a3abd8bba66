#include "engine/core/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::codec {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool InRange(const nlohmann::json& j, int64_t lo, int64_t hi) {
    if (j.is_number_unsigned()) return hi >= 0 && j.get<uint64_t>() <= uint64_t(hi);
    // A JSON number written with a fraction is stored as a float and fails here, so 3.0 is no
    // integer.
    if (!j.is_number_integer()) return false;
    int64_t v = j.get<int64_t>();
    return v >= lo && v <= hi;
}

int Integer(const nlohmann::json& j, int lo, int hi) {
    if (!j.is_number_integer()) throw FieldError("expected an integer, got " + std::string(j.type_name()));
    if (!InRange(j, lo, hi))
        throw FieldError("expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi) +
                         ", got " + j.dump());
    return j.get<int>();
}

float Number(const nlohmann::json& j) {
    if (!j.is_number()) throw FieldError("expected a number, got " + std::string(j.type_name()));
    double d = j.get<double>();
    // Written as a negated test so that NaN, which fails both comparisons, is refused too; 1e39 is
    // refused before the cast to float.
    if (!(d >= -double(FLT_MAX) && d <= double(FLT_MAX)))
        throw FieldError("expected a number within float range, got " + j.dump());
    return float(d);
}

void Floats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        throw FieldError("expected an array of " + std::to_string(minCount) +
                         (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    // Only j.size() slots are written, so with three numbers for four slots the last keeps what
    // the caller put there; ParseColor relies on this for alpha. out needs room for maxCount.
    for (size_t i = 0; i < j.size(); ++i) out[i] = Number(j[i]);
}

void WholeNumbers(const nlohmann::json& j, int* out, size_t count) {
    // Room for four numbers, so count must not exceed 4.
    float f[4];
    Floats(j, f, count, count);
    for (size_t i = 0; i < count; ++i) {
        // The upper bound is exclusive because 2147483647 has no exact float; the nearest one,
        // 2147483648, no longer fits an int.
        if (!(f[i] >= -2147483648.0f && f[i] < 2147483648.0f))
            throw FieldError("expected numbers from -2147483648 to 2147483647");
        out[i] = int(f[i]);
    }
}

Color ParseColor(const nlohmann::json& j) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float c[4] = {0, 0, 0, 1};
            bool ok = true;
            // Seven characters give 3 pairs and keep alpha at 1, nine give 4. In "#FF8000" the
            // pair 80 is 8 * 16 + 0 = 128, so green is 128 / 255, about 0.502. A bad digit puts a
            // wrong number in c, but ok then keeps c from being used.
            for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
                int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
                if (hi < 0 || lo < 0) ok = false;
                c[i] = float(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {c[0], c[1], c[2], c[3]};
        }
        throw FieldError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
    }
    float c[4] = {0, 0, 0, 1};
    Floats(j, c, 3, 4);
    return {c[0], c[1], c[2], c[3]};
}

void ReadRef(const nlohmann::json& j, FieldReader& reader, bool toObject, AssignRef assign, void* field) {
    if (j.is_null()) {
        assign(field, nullptr, "");
        return;
    }
    if (!j.is_string())
        throw FieldError("expected a reference path or null, got " + std::string(j.type_name()));
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '/') {
        reader.ResolveLater(s, [assign, field, s](SceneObject* o, std::string_view type) {
            if (!assign(field, o, type))
                throw FieldError("reference \"" + s + "\" does not lead to the expected object");
        });
        return;
    }
    if (!assign(field, reader.LoadTemplate(s), "") && !toObject)
        throw FieldError("template \"" + s + "\" has no component of the expected type");
}

void WriteRef(const SceneObject* target, nlohmann::json& out) {
    if (target)
        out = target->Path();
    else
        out = nullptr;
}

int ReadEnum(const nlohmann::json& j, const std::vector<std::pair<int, std::string>>& names) {
    // Any int is taken, named or not, which lets a number written by WriteEnum be read back.
    if (j.is_number_integer()) return Integer(j, INT_MIN, INT_MAX);
    if (!j.is_string()) throw FieldError("expected an enum name, got " + std::string(j.type_name()));
    std::string s = j.get<std::string>();
    std::string known;
    for (auto& [value, name] : names) {
        if (name == s) return value;
        known += (known.empty() ? "" : ", ") + name;
    }
    throw FieldError("unknown value \"" + s + "\" (expected one of: " + known + ")");
}

void WriteEnum(int value, const std::vector<std::pair<int, std::string>>& names, nlohmann::json& out) {
    for (auto& [v, name] : names)
        if (v == value) {
            out = name;
            return;
        }
    out = value;
}

void ReadList(const nlohmann::json& j, FunctionRef<void(size_t)> resize,
              FunctionRef<void(size_t, const nlohmann::json&)> read) {
    if (!j.is_array()) throw FieldError("expected an array, got " + std::string(j.type_name()));
    resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        try {
            read(i, j[i]);
        } catch (const FieldError& e) {
            throw FieldError("[" + std::to_string(i) + "]: " + e.what());
        }
    }
}

void WriteList(size_t count, FunctionRef<void(size_t, nlohmann::json&)> write, nlohmann::json& out) {
    out = nlohmann::json::array();
    for (size_t i = 0; i < count; ++i) {
        nlohmann::json item;
        write(i, item);
        out.push_back(std::move(item));
    }
}

}  // namespace eng::codec

namespace eng {

void FieldCodec<bool>::Read(bool& v, const nlohmann::json& j, FieldReader&) {
    if (!j.is_boolean()) throw FieldError("expected true or false, got " + std::string(j.type_name()));
    v = j.get<bool>();
}

void FieldCodec<bool>::Write(const bool& v, nlohmann::json& out) {
    out = v;
}

void FieldCodec<int>::Read(int& v, const nlohmann::json& j, FieldReader&) {
    v = codec::Integer(j, INT_MIN, INT_MAX);
}

void FieldCodec<int>::Write(const int& v, nlohmann::json& out) {
    out = v;
}

void FieldCodec<float>::Read(float& v, const nlohmann::json& j, FieldReader&) {
    v = codec::Number(j);
}

void FieldCodec<float>::Write(const float& v, nlohmann::json& out) {
    out = v;
}

void FieldCodec<std::string>::Read(std::string& v, const nlohmann::json& j, FieldReader&) {
    if (!j.is_string()) throw FieldError("expected a text, got " + std::string(j.type_name()));
    v = j.get<std::string>();
}

void FieldCodec<std::string>::Write(const std::string& v, nlohmann::json& out) {
    out = v;
}

void FieldCodec<Vector2>::Read(Vector2& v, const nlohmann::json& j, FieldReader&) {
    // Writes through &v.x, so x and y must stay adjacent floats in this order.
    codec::Floats(j, &v.x, 2, 2);
}

void FieldCodec<Vector2>::Write(const Vector2& v, nlohmann::json& out) {
    out = {v.x, v.y};
}

void FieldCodec<Vector3>::Read(Vector3& v, const nlohmann::json& j, FieldReader&) {
    codec::Floats(j, &v.x, 3, 3);
}

void FieldCodec<Vector3>::Write(const Vector3& v, nlohmann::json& out) {
    out = {v.x, v.y, v.z};
}

void FieldCodec<Vector4>::Read(Vector4& v, const nlohmann::json& j, FieldReader&) {
    codec::Floats(j, &v.x, 4, 4);
}

void FieldCodec<Vector4>::Write(const Vector4& v, nlohmann::json& out) {
    out = {v.x, v.y, v.z, v.w};
}

void FieldCodec<Vector2Int>::Read(Vector2Int& v, const nlohmann::json& j, FieldReader&) {
    int n[2];
    codec::WholeNumbers(j, n, 2);
    v = {n[0], n[1]};
}

void FieldCodec<Vector2Int>::Write(const Vector2Int& v, nlohmann::json& out) {
    out = {v.x, v.y};
}

void FieldCodec<Vector3Int>::Read(Vector3Int& v, const nlohmann::json& j, FieldReader&) {
    int n[3];
    codec::WholeNumbers(j, n, 3);
    v = {n[0], n[1], n[2]};
}

void FieldCodec<Vector3Int>::Write(const Vector3Int& v, nlohmann::json& out) {
    out = {v.x, v.y, v.z};
}

void FieldCodec<Quaternion>::Read(Quaternion& v, const nlohmann::json& j, FieldReader&) {
    Vector3 e;
    // A local takes the angles, so a failed read leaves v as it was.
    codec::Floats(j, &e.x, 3, 3);
    v = Quaternion::Euler(e);
}

void FieldCodec<Quaternion>::Write(const Quaternion& v, nlohmann::json& out) {
    Vector3 e = v.eulerAngles();
    out = {e.x, e.y, e.z};
}

void FieldCodec<Color>::Read(Color& v, const nlohmann::json& j, FieldReader&) {
    v = codec::ParseColor(j);
}

void FieldCodec<Color>::Write(const Color& v, nlohmann::json& out) {
    // A colour read from "#RRGGBB" is written back as four numbers.
    out = {v.r, v.g, v.b, v.a};
}

}  // namespace eng
