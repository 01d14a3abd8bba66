// The store's typed reads on any stored value: the game reads its keys as bools, whole numbers, floats,
// texts, vectors and colours (the last through their text forms), and a hand-edited or broken store can
// hold anything under a key. The input's first byte picks the type asked; the rest is the stored value:
// a JSON value when it parses as one, else a text of those bytes (so the vector and colour parsers see
// arbitrary text). Checked:
// - a read never throws, and gives a finite value for the float types;
// - a value that cannot be used gives the default, with one warning for the key over several reads;
// - a value that is used, written back (in the store's own text form, which may round it), reads back
//   without a warning, and writing that back changes nothing more.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/main/ExtensionData.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "StoredValueFuzz: %s\n", what);
    std::abort();
}

class TextStorage final : public eng::PrefsStorage {
public:
    explicit TextStorage(std::string text) : text_(std::move(text)) {}
    std::optional<std::string> Read(std::string&) override { return text_; }
    bool Write(const std::string& text, std::string&) override {
        text_ = text;
        return true;
    }
    std::string MoveAside() override { return "aside"; }
    std::string KeepCopy(const std::string&) override { return "copy"; }
    std::string Describe() const override { return "fuzzed text"; }

private:
    std::string text_;
};

// Defaults no sensible stored value equals, one of each type the game stores.
const game::DataValue kDefaults[] = {
    true,
    -123457,
    -0.123457f,
    std::string("\x01no text"),
    eng::Vector2{1.5f, -2.25f},
    eng::Vector2Int{3, -1},
    eng::Vector3{1, 0.5f, -2},
    eng::Vector3Int{1, 2, 3},
    eng::Vector4{1, 2, 3, 4.5f},
    eng::Color{0.25f, 0.5f, 0.75f, 1},
};

bool Finite(const game::DataValue& v) {
    return std::visit(
        [](const auto& x) {
            using V = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<V, float>)
                return std::isfinite(x);
            else if constexpr (std::is_same_v<V, eng::Vector2>)
                return std::isfinite(x.x) && std::isfinite(x.y);
            else if constexpr (std::is_same_v<V, eng::Vector3>)
                return std::isfinite(x.x) && std::isfinite(x.y) && std::isfinite(x.z);
            else if constexpr (std::is_same_v<V, eng::Vector4>)
                return std::isfinite(x.x) && std::isfinite(x.y) && std::isfinite(x.z) && std::isfinite(x.w);
            else if constexpr (std::is_same_v<V, eng::Color>)
                return std::isfinite(x.r) && std::isfinite(x.g) && std::isfinite(x.b) && std::isfinite(x.a);
            else
                return true;
        },
        v);
}

int g_warnings = 0;

game::DataValue ReadOnce(const game::DataValue& def) {
    try {
        return game::ExtensionData::Read("K", def);
    } catch (...) {
        Fail("a typed read threw");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool setUp = [] {
        eng::Log::SetStderrLevel(eng::LogLevel::Exception);
        eng::Log::AddListener([](eng::LogLevel level, std::string_view) {
            if (level == eng::LogLevel::Warning) ++g_warnings;
        });
        return true;
    }();
    (void)setUp;
    if (size < 1) return 0;
    const game::DataValue& def = kDefaults[data[0] % std::size(kDefaults)];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    nlohmann::json value = nlohmann::json::parse(rest, nullptr, false);
    if (value.is_discarded()) value = rest;
    nlohmann::json store = nlohmann::json::object();
    store["K"] = value;
    const std::string text = store.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    eng::Prefs::UseStorage(std::make_unique<TextStorage>(text));

    g_warnings = 0;
    const game::DataValue first = ReadOnce(def);
    const game::DataValue second = ReadOnce(def);
    if (first.index() != def.index()) Fail("a read gave another type than its default's");
    if (!(first == second)) Fail("two reads of one value differ");
    if (!Finite(first)) Fail("a read gave a value that is not finite");
    if (g_warnings > 1) Fail("more than one warning for one key");
    if (first == def) return 0;  // the default, with or without a warning (it may be stored as such)
    if (g_warnings != 0) Fail("a used value was warned about");

    // What the game reads, written back, reads back without a word; written once more, the same.
    std::optional<game::DataValue> previous;
    game::DataValue current = first;
    for (int round = 0; round < 2; ++round) {
        game::ExtensionData::Write("K", def, current);
        eng::Prefs::UseStorage(std::make_unique<TextStorage>(eng::Prefs::All().dump()));
        g_warnings = 0;
        previous = current;
        current = ReadOnce(def);
        if (g_warnings != 0) Fail("a written value is warned about");
        if (!Finite(current)) Fail("a written value reads back not finite");
    }
    if (!(current == *previous)) Fail("a value written twice reads back different");
    return 0;
}
