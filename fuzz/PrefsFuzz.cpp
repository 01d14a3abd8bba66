// The preference store's reader on arbitrary stored text: the load (parse, keep the three stored kinds,
// move a corrupt store aside), then the typed reads of every stored key and of the game's own keys
// (bool, int, float, text, and the vector and colour text forms). Checked on the way:
// - a read returns the stored value exactly when its type holds it (a whole number holds as a float),
//   else the default;
// - what the store writes back, it reads back to the same values;
// - nothing escapes a typed read of the game's (a text the vector or colour parser refuses gives the
//   default with a warning).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& key) {
    std::fprintf(stderr, "PrefsFuzz: %s (key of %zu bytes)\n", what, key.size());
    std::abort();
}

/// A store kept in memory: reads the fuzzed text, keeps what the store writes.
class TextStorage final : public eng::PrefsStorage {
public:
    explicit TextStorage(std::string text, std::string* written)
        : text_(std::move(text)), written_(written) {}
    std::optional<std::string> Read(std::string&) override { return text_; }
    bool Write(const std::string& text, std::string&) override {
        *written_ = text;
        return true;
    }
    std::string MoveAside() override { return "aside"; }
    std::string KeepCopy(const std::string&) override { return "copy"; }
    std::string Describe() const override { return "fuzzed text"; }

private:
    std::string text_;
    std::string* written_;
};

void Load(std::string text, std::string* written) {
    eng::Prefs::UseStorage(std::make_unique<TextStorage>(std::move(text), written));
}

// Sentinels no in-range stored value can be confused with (checked before use).
constexpr int kIntDefault = -123457;
constexpr float kFloatDefault = -0.123457f;
const std::string kTextDefault = "\x01no text";

void CheckTypedReads(const std::string& key, const nlohmann::json& v) {
    using eng::Prefs;
    const int i = Prefs::GetInt(key, kIntDefault);
    if (v.is_number_integer()) {
        const bool fits = v.is_number_unsigned()
                              ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                              : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                    v.get<int64_t>() <= std::numeric_limits<int>::max();
        if (fits ? int64_t(i) != v.get<int64_t>() : i != kIntDefault) Fail("GetInt", key);
    } else if (i != kIntDefault) {
        Fail("GetInt of another kind", key);
    }
    const float f = Prefs::GetFloat(key, kFloatDefault);
    if (v.is_number()) {
        const double d = v.get<double>();
        const bool fits = std::isfinite(d) && std::fabs(d) <= double(std::numeric_limits<float>::max());
        if (fits ? f != float(d) : f != kFloatDefault) Fail("GetFloat", key);
    } else if (f != kFloatDefault) {
        Fail("GetFloat of another kind", key);
    }
    const std::string s = Prefs::GetString(key, kTextDefault);
    if (s != (v.is_string() ? v.get<std::string>() : kTextDefault)) Fail("GetString", key);
    if (!Prefs::HasKey(key)) Fail("HasKey", key);
}

// The game's typed reads: each shipped key through its default's type, and every text-mapped type
// (no shipped key uses them) on each stored key. Nothing may escape.
void ReadAsTheGame(const std::string& key) {
    for (const auto& [data, def] : game::GameController::Datas()) game::ExtensionData::Read(data);
    const game::DataValue textForms[] = {eng::Vector2{1.5f, 2},     eng::Vector2Int{3, -1},
                                         eng::Vector3{1, 0.5f, -2}, eng::Vector3Int{1, 2, 3},
                                         eng::Vector4{1, 2, 3, 4},  eng::Color{1, 0, 0, 1}};
    for (const game::DataValue& def : textForms) game::ExtensionData::Read(key, def);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::Log::SetStderrLevel(eng::LogLevel::Exception), true);
    (void)quiet;
    std::string written;
    Load(std::string(reinterpret_cast<const char*>(data), size), &written);
    const nlohmann::json loaded = eng::Prefs::All();
    if (!loaded.is_object()) Fail("the store holds no object", "");
    for (auto it = loaded.begin(); it != loaded.end(); ++it) {
        if (!it->is_number() && !it->is_string()) Fail("a value of another kind was kept", it.key());
        CheckTypedReads(it.key(), *it);
        CheckTypedReads(it.key(), *it);  // the second read (no warning) gives the same
        ReadAsTheGame(it.key());
    }
    if (loaded.empty()) ReadAsTheGame("Level");

    // A change makes the store write its values; that text must load back to the same values.
    eng::Prefs::SetInt("\x02written", 1);
    eng::Prefs::Save();
    nlohmann::json expected = loaded;
    expected["\x02written"] = 1;
    std::string rewritten;
    Load(written, &rewritten);
    if (eng::Prefs::All() != expected) Fail("the written store reads back different values", "");
    return 0;
}
