#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

/// A soft round shadow on the ground under a character: a dark disc fading to its rim, lying flat at
/// the object's height plus `offsetY` (characters stand with their origin at their feet).
class BlobShadow : public Behaviour {
public:
    float radius = 0.6f;
    float opacity = 0.45f;
    float offsetY = 0.02f;
    static void Bind(TypeBuilder<BlobShadow>& t);
};

}  // namespace eng
