#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

/// Marks a part of a screen-space canvas (a live ranking in a corner, say) that gives way to the
/// world's labels: while a text mesh of at least `minPriority` would show under any of its graphics,
/// every graphic under this object is hidden at once; when it is clear they fade back in over
/// `fadeInSeconds`. Labels of lower priority give way to it instead.
class YieldToWorldLabels : public Behaviour {
public:
    int minPriority = 1;
    float fadeInSeconds = 0.25f;
    /// The group's alpha as of the last layout (0 hidden, 1 shown).
    float fade = 1;

    static void Bind(TypeBuilder<YieldToWorldLabels>& t);
};

}  // namespace eng
