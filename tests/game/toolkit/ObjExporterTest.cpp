// OBJ export of a mesh: the text's order and forms, and the file replaced in one step.
#include "game/toolkit/ObjExporter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/CoreTypes.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"

TEST(ObjExporter, WritesVerticesNormalsUvsAndFacesPerSubMesh) {
    eng::RegisterCoreTypes();
    eng::RegisterRenderTypes();
    eng::World world;
    eng::SceneObject& o = world.CreateObject("Quad");
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0.5f}};
    mesh->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({2, 3, 0}, 1);
    auto& filter = o.AddComponent<eng::MeshFilter>();
    filter.sharedMesh(mesh);
    auto& ren = o.AddComponent<eng::MeshRenderer>();
    auto red = eng::Material::Create({1, 0, 0, 1});
    red->name = "Red";
    auto blue = eng::Material::Create({0, 0, 1, 1});
    blue->name = "Blue";
    ren.sharedMaterials({red, blue});
    const std::string want =
        "g Quad\n"
        "v 0 0 0\nv 0 1 0\nv 1 1 0\nv 1 0 0.5\n\n"
        "vn 0 0 -1\nvn 0 0 -1\nvn 0 0 -1\nvn 0 0 -1\n\n"
        "vt 0 0\nvt 0 1\nvt 1 1\nvt 1 0\n"
        "\nusemtl Red\nusemap Red\nf 1/1/1 2/2/2 3/3/3\n"
        "\nusemtl Blue\nusemap Blue\nf 3/3/3 4/4/4 1/1/1\n";
    EXPECT_EQ(ObjExporter::MeshToString(filter), want);

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("sr-obj-export-" + std::to_string(::getpid()) + ".obj");
    std::ofstream(file) << "old";
    std::string error;
    ASSERT_TRUE(ObjExporter::MeshToFile(filter, file.string(), error)) << error;
    std::stringstream read;
    read << std::ifstream(file).rdbuf();
    EXPECT_EQ(read.str(), want);
    std::filesystem::remove(file);
    EXPECT_FALSE(ObjExporter::MeshToFile(filter, "/nonexistent-folder/x.obj", error));
    EXPECT_FALSE(error.empty());
}

// Faces name only the entries the file has: a/a/a with texture coordinates and normals, a//a with
// normals only (the icosphere, sector and segment have no texture coordinates), a with neither.
TEST(ObjExporter, FacesNameOnlyTheEntriesTheMeshHas) {
    eng::RegisterCoreTypes();
    eng::RegisterRenderTypes();
    eng::World world;
    eng::SceneObject& o = world.CreateObject("Tri");
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh->SetTriangles({0, 1, 2}, 0);
    auto& filter = o.AddComponent<eng::MeshFilter>();
    filter.sharedMesh(mesh);
    struct Case {
        bool normals, uv;
        const char* face;
    } cases[] = {{true, true, "f 1/1/1 2/2/2 3/3/3\n"},
                 {true, false, "f 1//1 2//2 3//3\n"},
                 {false, true, "f 1/1 2/2 3/3\n"},
                 {false, false, "f 1 2 3\n"}};
    for (const Case& c : cases) {
        mesh->normals.assign(c.normals ? 3 : 0, {0, 0, -1});
        mesh->uv.assign(c.uv ? 3 : 0, {0, 0});
        const std::string text = ObjExporter::MeshToString(filter);
        const std::string last = text.substr(text.rfind("\nf ") + 1);
        EXPECT_EQ(last, c.face) << "normals " << c.normals << ", uv " << c.uv;
        EXPECT_EQ(text.find("vt ") != std::string::npos, c.uv);
    }
}
