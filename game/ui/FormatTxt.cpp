/*
 * Writes a number into the linked text by way of the format; without a text, Data does nothing.
 */
#include "game/ui/FormatTxt.h"

#include "engine/core/Registry.h"
#include "game/extensions/ExtensionTypeCast.h"
#include "game/main/A.h"

namespace game {

void FormatTxt::Data(float data) {
    if (!txt) return;
    txt->text = A::Format(format, {"(data)", ExtensionTypeCast::Str(data)});
}

void FormatTxt::Bind(eng::TypeBuilder<FormatTxt>& t) {
    t.field("txt", &FormatTxt::txt).field("format", &FormatTxt::format);
}

}  // namespace game
