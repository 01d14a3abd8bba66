/*
 * Measures a clip's level by scanning its samples once per call.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace eng {

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : samples) peak = std::fmax(peak, std::fabs(s));
    return peak;
}

float AudioClip::Rms() const {
    if (samples.empty()) return 0;
    // Summed in double, so a long clip's many small squares are not rounded away.
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return float(std::sqrt(sum / double(samples.size())));
}

}  // namespace eng
