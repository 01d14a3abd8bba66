#pragma once
// Bit-flag fields written by name in scene files, e.g. "constraints": ["FreezeRotation"].
#include <span>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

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
/// The names that make up value into out, earlier names taken first (so a table that lists
/// combinations before single bits writes the shortest list); bits that no name covers are dropped.
void WriteFlags(int value, std::span<const FlagName> names, nlohmann::json& out);

/// The codec table of flags fields; the field's context holds its names.
extern const FieldOps kFlagsFieldOps;

}  // namespace codec

/// Declares an int member of T that holds flags as a field read and written by name; names must outlive
/// the registry (a table at namespace scope).
template <class T, class C>
void FlagsField(TypeBuilder<T>& t, const char* name, int C::*member, std::span<const FlagName> names) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to T or a base of T");
    FieldInfo& f = t.info().AddField(name, "flags", detail::EraseMember<T>(member), codec::kFlagsFieldOps);
    f.context = names.data();
    f.contextSize = names.size();
}

}  // namespace eng
