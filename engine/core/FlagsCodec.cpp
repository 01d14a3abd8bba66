/*
 * Converts flag fields between an int and a list of names. FlagsField stores a name table in the
 * FieldInfo, NamesOf takes it back out, and ReadFlags and WriteFlags work from it, so one FieldOps
 * table serves fields with different names. Reading refuses a name the table does not have, while
 * writing drops bits without a name.
 */
#include "engine/core/FlagsCodec.h"

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng::codec {

namespace {

std::string Known(std::span<const FlagName> names) {
    std::string s;
    for (const FlagName& n : names) s += (s.empty() ? "" : ", ") + std::string(n.name);
    return s;
}

// Bits 1 and 4 give 5: the value 5 then passes ReadFlags, and 2 is refused.
int AllBits(std::span<const FlagName> names) {
    int bits = 0;
    for (const FlagName& n : names) bits |= n.bits;
    return bits;
}

}  // namespace

int ReadFlags(const nlohmann::json& j, std::span<const FlagName> names) {
    if (j.is_number_integer()) {
        int v = j.get<int>();
        if (v & ~AllBits(names))
            throw FieldError("flags " + std::to_string(v) +
                             " hold bits that no name stands for (names: " + Known(names) + ")");
        return v;
    }
    if (!j.is_array()) throw FieldError("expected a list of flag names, got " + std::string(j.type_name()));
    int bits = 0;
    for (const nlohmann::json& e : j) {
        if (!e.is_string()) throw FieldError("expected a flag name, got " + std::string(e.type_name()));
        std::string_view s = e.get_ref<const std::string&>();
        const FlagName* found = nullptr;
        for (const FlagName& n : names)
            if (s == n.name) found = &n;
        if (!found)
            throw FieldError("unknown flag \"" + std::string(s) + "\" (expected any of: " + Known(names) +
                             ")");
        bits |= found->bits;
    }
    return bits;
}

// A name with no bits is skipped, since it would match any value.
void WriteFlags(int value, std::span<const FlagName> names, nlohmann::json& out) {
    out = nlohmann::json::array();
    for (const FlagName& n : names)
        if (n.bits && (value & n.bits) == n.bits) {
            out.push_back(n.name);
            // Taking the bits out stops repeats: with 6, 2 and 4 in the table, value 6 writes the
            // first name and leaves 0 for the others.
            value &= ~n.bits;
        }
}

namespace {

std::span<const FlagName> NamesOf(const FieldInfo& f) {
    // The cast holds for fields declared through FlagsField, which points context at a FlagName
    // table.
    return {static_cast<const FlagName*>(f.context), f.contextSize};
}

void ReadFlagsField(Component& c, const FieldInfo& f, const nlohmann::json& j, FieldReader&) {
    detail::MemberOf<int>(c, f) = ReadFlags(j, NamesOf(f));
}

void WriteFlagsField(const Component& c, const FieldInfo& f, nlohmann::json& out) {
    WriteFlags(detail::MemberOf<int>(c, f), NamesOf(f), out);
}

}  // namespace

const FieldOps kFlagsFieldOps = {&ReadFlagsField, &WriteFlagsField, nullptr};

}  // namespace eng::codec
