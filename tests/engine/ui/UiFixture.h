#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/SceneFile.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {

/// A behaviour whose methods a button can call by name.
class ClickCounter : public Behaviour {
public:
    int clicks = 0;
    void Clicked() { ++clicks; }
    static void Bind(TypeBuilder<ClickCounter>& t) {
        t.field("clicks", &ClickCounter::clicks).method("Clicked", &ClickCounter::Clicked);
    }
};

/// A world with a UI system; scenes are built from JSON text.
class UiWorld : public RenderWorld {
protected:
    UiWorld() { Registry::Get().Add<ClickCounter, Behaviour>("ClickCounter"); }
    void Build(const std::string& json) {
        SceneFile::BuildScene(SceneFile::Parse(json, "test.json"), "test.json", world);
    }
    /// One frame with the pointer pressed or released at a screen point (pixels from the bottom-left).
    void Pointer(bool pressed, Vector2 at) {
        Input::InjectPointer(pressed, at);
        world.Frame(1.0f / 60);
    }
    void Tap(Vector2 at) {
        Pointer(true, at);
        Pointer(false, at);
    }
    UiSystem ui;
};

}  // namespace eng::test
