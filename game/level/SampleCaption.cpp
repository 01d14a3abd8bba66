/*
 * Draws up to three texts below one another at the top of the screen and lets other code set the
 * last one. OnGUI reads the strings afresh on each call, so a new status shows at the next draw.
 * SetStatus gets the caption from Find, which searches the world each time and keeps no pointer.
 */
#include "game/level/SampleCaption.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/Gui.h"

namespace game {

void SampleCaption::OnGUI() {
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    // Font sizes follow the shorter screen side, with a floor: 1080 pixels give 60 and 38, 240
    // pixels give 14 and 12.
    const int big = int(std::max(14.0f, std::min(w, h) / 18)),
              small = int(std::max(12.0f, std::min(w, h) / 28));
    eng::GUIStyle style;
    style.wordWrap = true;
    style.backgroundColor = {0, 0, 0, 0.55f};
    const float margin = float(small) * 0.6f, width = w - 2 * margin;
    float y = margin;
    for (auto [text, size, colour] : {std::tuple{&title, big, eng::Color::white()},
                                      std::tuple{&hint, small, eng::Color{0.85f, 0.9f, 1, 1}},
                                      std::tuple{&status, small, eng::Color{1, 0.9f, 0.55f, 1}}}) {
        // An empty text takes no height, so the ones after it move up.
        if (text->empty()) continue;
        style.fontSize = size;
        style.textColor = colour;
        // The wrapped height depends on the font size, so the size must be set on the style first.
        const float lineHeight = style.CalcHeight(*text, width);
        eng::GUI::Label({margin, y, width, lineHeight}, *text, style);
        y += lineHeight + margin * 0.4f;
    }
}

SampleCaption* SampleCaption::Find() {
    return eng::World::Get().FindObjectOfType<SampleCaption>();
}

void SampleCaption::SetStatus(const std::string& status) {
    if (SampleCaption* c = Find()) c->status = status;
}

void SampleCaption::Bind(eng::TypeBuilder<SampleCaption>& t) {
    t.field("title", &SampleCaption::title)
        .field("hint", &SampleCaption::hint)
        .field("status", &SampleCaption::status);
}

}  // namespace game
