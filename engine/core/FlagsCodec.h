#pragma once
// Bit-flag fields written by name in scene files, e.g. "constraints": ["FreezeRotation"].
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"

namespace eng {

/// One name of a flags field: a single bit or a combination of bits.
struct FlagName {
    const char* name;
    int bits;
};

namespace codec {

/// A list of flag names combined with |, or the plain integer older files store. A name that is not
/// in names, or a bit that no name covers, is a FieldError listing the names.
int ReadFlags(const nlohmann::json& j, std::span<const FlagName> names);
/// The names that make up value, earlier names taken first (so a table that lists combinations
/// before single bits writes the shortest list); bits that no name covers are dropped.
nlohmann::json WriteFlags(int value, std::span<const FlagName> names);

}  // namespace codec

/// Declares an int member of T that holds flags as a field read and written by name.
template <class T, class C>
void FlagsField(TypeBuilder<T>& t, std::string name, int C::*member, std::span<const FlagName> names) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to T or a base of T");
    FieldInfo f;
    f.name = std::move(name);
    f.kind = "flags";
    f.read = [member, names](Component& c, const nlohmann::json& j, FieldReader&) {
        static_cast<T&>(c).*member = codec::ReadFlags(j, names);
    };
    f.write = [member, names](const Component& c) {
        return codec::WriteFlags(static_cast<const T&>(c).*member, names);
    };
    t.info().fields.push_back(std::move(f));
}

}  // namespace eng
