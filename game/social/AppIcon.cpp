#include "game/social/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "game/social/PixelCanvas.h"

namespace game {

namespace {

const eng::Color kBackdrop{0.106f, 0.063f, 0.188f, 1};  // the page's #1b1030
const eng::Color kBeam{1, 0.93f, 0.65f, 0.22f};
const eng::Color kPink{1, 0.24f, 0.5f, 1};
const eng::Color kWhite{1, 1, 1, 1};

// A cone of light from the top edge down to the pool under the heart.
float Beam(float x, float y) {
    const float top = 1.02f, bottom = 0.16f;
    const float halfWidth = 0.05f + (top - y) * 0.42f;
    return std::max({std::abs(x - 0.5f) - halfWidth, bottom - y, y - top});
}

}  // namespace

std::shared_ptr<eng::Texture> AppIcon::Draw(int size) {
    PixelCanvas c(size);
    c.Box(-0.1f, -0.1f, 1.1f, 1.1f, 0, kBackdrop);
    c.Fill(Beam, kBeam);
    c.Ellipse(0.5f, 0.17f, 0.36f, 0.07f, {1, 0.93f, 0.65f, 0.45f});  // the pool of light on the stage
    c.Disc(0.5f, 0.48f, 0.29f, kPink);
    c.Heart(0.5f, 0.46f, 0.34f, kWhite);
    return c.Finish();
}

}  // namespace game
