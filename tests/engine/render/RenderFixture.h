#pragma once
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace eng::test {

/// A fresh world with the render and UI types registered and a 540 x 960 screen.
class RenderWorld : public ::testing::Test {
protected:
    RenderWorld() {
        Resources::SetRoot(SR_ASSETS_DIR);
        RegisterCoreTypes();
        RegisterRenderTypes();
        RegisterUiTypes();
        Input::Reset();
        Screen::SetSize(540, 960);
        Screen::SetSafeArea({0, 0, 540, 960});
    }
    World world;
};

}  // namespace eng::test
