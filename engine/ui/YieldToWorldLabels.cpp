#include "engine/ui/YieldToWorldLabels.h"

#include "engine/core/Registry.h"

namespace eng {

void YieldToWorldLabels::Bind(TypeBuilder<YieldToWorldLabels>& t) {
    t.field("minPriority", &YieldToWorldLabels::minPriority)
        .field("fadeInSeconds", &YieldToWorldLabels::fadeInSeconds);
}

}  // namespace eng
