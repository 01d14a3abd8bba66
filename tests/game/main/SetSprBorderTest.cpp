#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "game/extensions/IO.h"
#include "game/main/A.h"

namespace fs = std::filesystem;

namespace {

TEST(SetSprBorder, WritesTheBorderLineOfTheImagesMetadata) {
    const fs::path dir = fs::temp_directory_path() / ("spr-border-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const std::string image = (dir / "Panel.png").generic_string();
    IO::CrtFile(image + ".meta",
                "  spriteMode: 1\n  spriteBorder: {x: 0, y: 0, z: 0, w: 0}\n  spritePivot: {x: 0.5}\n");
    // SprBorder(l, r, t, b) gives the engine's order (l, b, r, t); the line keeps it.
    game::A::SetSprBorder(image, game::A::SprBorder(12, 8, 4.5f, 2));
    EXPECT_EQ(IO::ReadFile(image + ".meta"),
              "  spriteMode: 1\n  spriteBorder: {x: 12, y: 2, z: 8, w: 4.5}\n  spritePivot: {x: 0.5}\n");
    // An image without its metadata file is reported, not given an empty one.
    EXPECT_THROW(game::A::SetSprBorder((dir / "Missing.png").generic_string(), {1, 1, 1, 1}),
                 std::runtime_error);
    EXPECT_FALSE(fs::exists(dir / "Missing.png.meta"));
    fs::remove_all(dir);
}

}  // namespace
