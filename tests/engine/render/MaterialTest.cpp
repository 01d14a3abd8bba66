/*
 * Checks that bad texture and material files end in a magenta placeholder and one logged error,
 * that a renderer's own material is separate from the shared one, and that the built-in meshes are
 * well formed. BadAssets writes small material files to a temporary folder, points Resources at it
 * and collects error messages through a log listener, which the tests then count. The mesh test
 * uses no fixture, since it needs neither files nor a world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {

class BadAssets : public RenderWorld {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() / ("sr_render_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "materials");
        // Valid JSON, but a colour of two numbers is not usable; Bad.json below fails earlier, as
        // JSON.
        std::ofstream(dir_ / "materials/Broken.json") << "{ \"shader\": \"Standard\", \"color\": [1, 0] }";
        std::ofstream(dir_ / "materials/Bad.json") << "{ not json";
        std::ofstream(dir_ / "materials/Good.json")
            << "{ \"color\": \"#FF0000\", \"mode\": \"Fade\", \"floats\": {\"_Glossiness\": 0.3} }";
        Resources::SetRoot(dir_.string());
        // Results cached by earlier tests would hide the new root, and a cached placeholder would
        // log no error to count.
        Resources::ClearCache();
        Texture::ClearCache();
        Material::ClearCache();
        listener_ = Log::AddListener([this](LogLevel l, std::string_view m) {
            if (l == LogLevel::Error) errors_.emplace_back(m);
        });
    }
    void TearDown() override {
        // The listener captures this, so it has to go before the fixture is destroyed.
        Log::RemoveListener(listener_);
        Resources::SetRoot(SR_ASSETS_DIR);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::vector<std::string> errors_;
    int listener_ = 0;
};

TEST_F(BadAssets, MissingTextureIsReportedOnceAndDrawnMagenta) {
    auto a = Texture::Load("nowhere/ghost");
    // The second load must return the same placeholder without logging again.
    auto b = Texture::Load("nowhere/ghost");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->GetPixel(0, 0), Color::magenta());
    EXPECT_EQ(a, b);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("nowhere/ghost"), std::string::npos);
}

TEST_F(BadAssets, MalformedMaterialsAreReportedOnceWithPathAndDrawnMagenta) {
    for (const char* name : {"Broken", "Bad", "Missing"}) {
        auto m = Material::Load(name);
        // Loaded twice on purpose: six loads of three names must leave three errors.
        Material::Load(name);
        EXPECT_TRUE(m->isPlaceholder) << name;
        EXPECT_EQ(m->color, Color::magenta()) << name;
    }
    ASSERT_EQ(errors_.size(), 3u);
    EXPECT_NE(errors_[0].find("materials/Broken.json"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[1].find("materials/Bad.json"), std::string::npos) << errors_[1];
    auto good = Material::Load("Good");
    EXPECT_FALSE(good->isPlaceholder);
    EXPECT_EQ(good->blend, BlendMode::Fade);
    // Good.json names no queue, so this one follows from its Fade mode.
    EXPECT_EQ(good->renderQueue(), kQueueTransparent);
    EXPECT_FLOAT_EQ(good->GetFloat("_Glossiness"), 0.3f);
}

TEST_F(BadAssets, RendererMaterialIsAnOwnCopy) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    auto& ra = a.AddComponent<MeshRenderer>();
    auto& rb = b.AddComponent<MeshRenderer>();
    auto shared = Material::Load("Good");
    ra.sharedMaterial(shared);
    rb.sharedMaterial(shared);
    ra.material().color = Color::blue();
    // A second call must return the same copy; a fresh one taken from the shared material would be
    // red again.
    EXPECT_EQ(ra.material().color, Color::blue());
    EXPECT_EQ(rb.sharedMaterial()->color, Color(1, 0, 0, 1));
    EXPECT_EQ(shared->color, Color(1, 0, 0, 1));
}

TEST(Mesh, PrimitivesAreClosedUnitShapes) {
    for (const char* name : {"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"}) {
        auto m = Mesh::PrimitiveByName(name);
        ASSERT_TRUE(m) << name;
        EXPECT_EQ(m->indices.size() % 3, 0u);
        EXPECT_EQ(m->normals.size(), m->vertices.size());
        for (uint32_t i : m->indices) ASSERT_LT(i, m->vertices.size()) << name;
        // Outward normals: each face's winding normal agrees with the vertex normals (clockwise fronts).
        for (size_t t = 0; t + 2 < m->indices.size(); t += 3) {
            Vector3 a = m->vertices[m->indices[t]], b = m->vertices[m->indices[t + 1]],
                    c = m->vertices[m->indices[t + 2]];
            Vector3 n = Vector3::Cross(b - a, c - a);
            // Triangles with no area, as can occur at the pole of a sphere, have no winding normal
            // to compare.
            if (n.sqrMagnitude() < 1e-12f) continue;
            EXPECT_GT(Vector3::Dot(n, m->normals[m->indices[t]]), 0) << name << " triangle " << t / 3;
        }
    }
    // Extents are half sizes: the cube is 1 unit wide and the capsule 2 units tall.
    EXPECT_FLOAT_EQ(Mesh::Primitive(PrimitiveType::Cube)->bounds().extents.x, 0.5f);
    EXPECT_FLOAT_EQ(Mesh::Primitive(PrimitiveType::Capsule)->bounds().extents.y, 1.0f);
    EXPECT_EQ(Mesh::PrimitiveByName("Teapot"), nullptr);
}

}  // namespace eng::test
