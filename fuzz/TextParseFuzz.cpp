// The text-to-value parsers on arbitrary text: vectors, colours and numbers (the forms the preference
// store reads back), and the text forms of scene-file fields (colours, enum names). A bad text may only
// raise the parser's own error (FormatError, FieldError); the parsers documented never to throw must
// not; anything else escaping, or undefined behaviour, is a fault. Values that did parse must also
// survive their own text form: what Str writes, the parser reads back (exactly, for integers).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextLayout.h"
#include "game/extensions/ExtensionTypeCast.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "TextParseFuzz: %s (text of %zu bytes)\n", what, text.size());
    std::abort();
}

// Runs parse(text); a FormatError is a refusal. A parsed value must read back from its Str form, and
// when exact, to the same value.
template <class Parse>
void Check(std::string_view text, const char* name, bool exact, Parse parse) {
    decltype(parse(text)) value;
    try {
        value = parse(text);
    } catch (const FormatError&) {
        return;
    }
    const std::string written = Str(value);
    try {
        if (exact && !(parse(written) == value)) Fail(name, written);
        parse(written);
    } catch (const FormatError&) {
        Fail(name, written);
    }
}

// A FieldReader for fields that never refer to other objects: any call is a fault.
class NoReferences : public eng::FieldReader {
public:
    void ResolveLater(const std::string&, std::function<void(eng::SceneObject*, std::string_view)>) override {
        std::abort();
    }
    eng::SceneObject* LoadTemplate(const std::string&) override { std::abort(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Float texts go through "%.7g" (or three decimals for colours), which rounds: only their
    // readability is checked, not the value.
    Check(text, "V2", false, [](std::string_view t) { return V2(t); });
    Check(text, "V3", false, [](std::string_view t) { return V3(t); });
    Check(text, "V4", false, [](std::string_view t) { return V4(t); });
    Check(text, "Col", false, [](std::string_view t) { return Col(t); });
    Check(text, "V2I", true, [](std::string_view t) { return V2I(t); });
    Check(text, "V3I", true, [](std::string_view t) { return V3I(t); });
    Check(text, "ExtensionTypeCast::V3I", true, [](std::string_view t) { return ExtensionTypeCast::V3I(t); });

    // What a parsed vector may hold (NaN, infinities, huge values) through the int conversions and
    // the hex form, which saturate rather than overflow.
    try {
        const eng::Vector4 v = V4(text);
        const eng::Vector3Int truncated = V3I(v);
        if (V2I(v) != eng::Vector2Int{truncated.x, truncated.y} || I(v.x) != truncated.x)
            Fail("int conversions disagree", text);
        HexCol(HexStr(Col(v), true));
    } catch (const FormatError&) {
    }

    // Documented never to throw.
    const eng::Color hex = HexCol(text);
    if (HexCol(HexStr(hex, true)) != hex) Fail("HexCol does not read back HexStr", text);
    const int i = I(text);
    if (I(Str(i)) != i) Fail("I does not read back Str", text);
    F(text);

    // Scene-file text forms: a colour "#RRGGBB[AA]" and an enum name.
    static const bool registered = (eng::RegisterTextAnchorNames(), true);
    (void)registered;
    const nlohmann::json j = std::string(text);
    try {
        eng::codec::ParseColor(j);
    } catch (const eng::FieldError&) {
    }
    NoReferences reader;
    eng::TextAnchor anchor{};
    try {
        eng::FieldCodec<eng::TextAnchor>::Read(anchor, j, reader);
    } catch (const eng::FieldError&) {
    }
    return 0;
}
