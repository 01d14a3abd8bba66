#include "engine/ui/SafeArea.h"

#include "engine/core/Registry.h"

namespace eng {

void SafeArea::Bind(TypeBuilder<SafeArea>& t) {
    t.field("keepSize", &SafeArea::keepSize);
}

}  // namespace eng
