#pragma once
// Names the field codec template without the codecs, so that a type's header can declare its own
// FieldCodec specialisation (defined in its .cpp) without including the JSON library.
#include <nlohmann/json_fwd.hpp>

namespace eng {

class FieldReader;

/// JSON form of one field type: `kind`, `Read(value, json, reader)`, `Write(value)`, and `Remap` for
/// types that hold references. The engine's own specialisations are in engine/core/FieldCodec.h.
template <class T, class Enable = void>
struct FieldCodec;

}  // namespace eng
