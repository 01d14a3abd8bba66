// The texture sample's tile slabs, in a file of its own: the render layer's mesh header and the physics
// layer's headers (which the gameplay fixture brings) both name a Bounds type.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"
#include "game/level/LevelTile.h"
#include "game/level/TexLevelSample.h"

TEST(TexLevelSampleMesh, TileSlabsAreClosedAndWoundOutwards) {
    // An L of three tiles with both corner styles: the merged slab's triangles, welded by position, pair
    // every edge with its reverse, and the enclosed volume is positive.
    std::vector<game::LevelTile> tiles = {
        {{0, 0}, true, false, false, false, false},
        {{0, 1}, true, true, true, false, false},
        {{1, 1}, true, false, false, false, true},
        {{1, 0}, false, false, true, false, false},  // the concave bend between them
    };
    for (bool isRound : {true, false}) {
        eng::Mesh m;
        game::TexLevelSample::TilesMesh(m, tiles, isRound, 0.5f);
        double volume = 0;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            eng::Vector3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]],
                         c = m.vertices[m.indices[i + 2]];
            volume += eng::Vector3::Dot(a, eng::Vector3::Cross(b - a, c - a));
        }
        EXPECT_GT(volume, 0) << isRound;
        // A union of closed, consistently wound slabs: every directed edge (welded by position) is met as
        // often as its reverse.
        using Key = std::tuple<long, long, long>;
        auto weld = [](eng::Vector3 v) {
            return Key{std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
        };
        std::map<std::pair<Key, Key>, int> edges;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
            for (int e = 0; e < 3; ++e)
                ++edges[{weld(m.vertices[m.indices[i + size_t(e)]]),
                         weld(m.vertices[m.indices[i + size_t(e + 1) % 3]])}];
        for (const auto& [edge, n] : edges) {
            auto back = edges.find({edge.second, edge.first});
            EXPECT_EQ(n, back == edges.end() ? 0 : back->second) << isRound;
        }
    }
}
