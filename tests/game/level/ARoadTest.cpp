// The road path generator on the facade: placement on the grid, appending, the collision rules and the
// bounded random search.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Random.h"
#include "game/level/RoadData.h"
#include "game/level/RoadSearch.h"
#include "game/main/A.h"

using eng::Vector3;
using eng::Vector3Int;
using game::A;
using game::RoadData;
using game::RoadDir;

namespace {

/// The heading a piece faces, from its rotation.
Vector3Int Facing(const RoadData& d) {
    Vector3 f = d.rot * Vector3{0, 0, 1};
    return {int(std::lround(f.x)), int(std::lround(f.y)), int(std::lround(f.z))};
}

std::vector<Vector3Int> Cells(const std::vector<RoadData>& road) {
    std::vector<Vector3Int> out;
    for (const RoadData& d : road) out.push_back(d.pos);
    return out;
}

/// True when no two pieces share a cell and no up (down) piece has another piece in the cell above
/// (below) it: the road does not touch itself.
bool TouchesItself(const std::vector<RoadData>& road) {
    std::set<std::tuple<int, int, int>> cells;
    for (const RoadData& d : road)
        if (!cells.insert({d.pos.x, d.pos.y, d.pos.z}).second) return true;
    for (const RoadData& d : road) {
        int v = int(d.dir);
        int dy = v >= 6 ? 1 : v < 3 ? -1 : 0;
        if (dy != 0 && cells.count({d.pos.x, d.pos.y + dy, d.pos.z})) return true;
    }
    return false;
}

/// The search written the plain recursive way, with the collision test over every piece: the generator
/// (its own stack, its cell index) must place exactly the same roads from the same random draws.
void ReferenceSearch(RoadDir prvDir, RoadDir curDir, Vector3Int prvPrvPos, Vector3Int prvPos, int iLen,
                     int len, std::vector<RoadData>& datas, bool& isDone) {
    if (isDone) return;
    if (iLen >= len) {
        isDone = true;
        return;
    }
    const Vector3Int cur = A::RoadCurPos(prvDir, prvPrvPos, prvPos);
    if (A::RoadIsOverlap(prvDir, prvPrvPos, prvPos, {curDir, RoadDir::F, RoadDir::F}, datas)) return;
    datas.emplace_back(curDir, cur, A::RoadCurRot(prvPos, cur));
    std::vector<RoadDir> order;
    for (int i = 0; i < 9; ++i) order.push_back(RoadDir(i));
    A::Shuffle(order);
    for (RoadDir d : order) ReferenceSearch(curDir, d, prvPos, cur, iLen + 1, len, datas, isDone);
    if (!isDone) datas.pop_back();
}

}  // namespace

TEST(Road, NextCellTurnsWithTheHeadingAndChangesLevel) {
    // Heading +x (from (0,0,0) to (1,0,0)): its right is −z, its left +z.
    struct Case {
        RoadDir dir;
        Vector3Int cell;
    } cases[] = {
        {RoadDir::L, {1, 0, 1}},   {RoadDir::F, {2, 0, 0}},   {RoadDir::R, {1, 0, -1}},
        {RoadDir::LD, {1, -1, 1}}, {RoadDir::FD, {2, -1, 0}}, {RoadDir::RD, {1, -1, -1}},
        {RoadDir::LU, {1, 1, 1}},  {RoadDir::FU, {2, 1, 0}},  {RoadDir::RU, {1, 1, -1}},
    };
    for (const Case& c : cases) EXPECT_EQ(A::RoadCurPos(c.dir, {0, 0, 0}, {1, 0, 0}), c.cell) << int(c.dir);
    // Heading −z; the vertical difference of the two cells plays no part.
    EXPECT_EQ(A::RoadCurPos(RoadDir::L, {3, 5, 4}, {3, 2, 3}), Vector3Int(4, 2, 3));
    EXPECT_EQ(A::RoadCurPos(RoadDir::R, {3, 5, 4}, {3, 2, 3}), Vector3Int(2, 2, 3));
}

TEST(Road, PiecesFromDirections) {
    struct Case {
        std::vector<RoadDir> dirs;
        std::vector<Vector3Int> cells, facings;
    } cases[] = {
        {{RoadDir::F, RoadDir::F, RoadDir::L, RoadDir::F},
         {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {-1, 0, 2}},
         {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {-1, 0, 0}}},
        {{RoadDir::FU, RoadDir::F}, {{0, 0, 0}, {0, 1, 1}}, {{0, 0, 1}, {0, 0, 1}}},
        {{RoadDir::R, RoadDir::F}, {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 0}}},
        {{RoadDir::R, RoadDir::R, RoadDir::R, RoadDir::F},
         {{0, 0, 0}, {1, 0, 0}, {1, 0, -1}, {0, 0, -1}},
         {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<RoadData> road = A::RoadDirs2Datas(c.dirs);
        ASSERT_EQ(road.size(), c.dirs.size());
        EXPECT_EQ(Cells(road), c.cells);
        for (size_t i = 0; i < road.size(); ++i) {
            EXPECT_EQ(road[i].dir, c.dirs[i]);
            EXPECT_EQ(Facing(road[i]), c.facings[i]) << "piece " << i;
        }
    }
    EXPECT_EQ(A::RoadDatasPos({}, -2), Vector3Int(0, 0, -2));
}

TEST(Road, AppendingContinuesTheRoadAndAnEmptyListChangesNothing) {
    const std::vector<RoadDir> head{RoadDir::F, RoadDir::RU, RoadDir::F}, tail{RoadDir::L, RoadDir::FD};
    std::vector<RoadDir> all = head;
    all.insert(all.end(), tail.begin(), tail.end());
    std::vector<RoadData> road = A::RoadDirs2Datas(head);
    RoadDir dir = RoadDir::LD;
    Vector3Int prv{9, 9, 9}, cur{8, 8, 8};
    A::RoadAddDatas(road[2].dir, road[1].pos, road[2].pos, {}, road, dir, prv, cur);
    EXPECT_EQ(road.size(), 3u);
    EXPECT_EQ(dir, RoadDir::LD);
    EXPECT_EQ(prv, Vector3Int(9, 9, 9));
    EXPECT_EQ(cur, Vector3Int(8, 8, 8));

    A::RoadAddDatas(road[2].dir, road[1].pos, road[2].pos, tail, road, dir, prv, cur);
    EXPECT_EQ(Cells(road), Cells(A::RoadDirs2Datas(all)));
    EXPECT_EQ(dir, RoadDir::FD);
    EXPECT_EQ(prv, road[3].pos);
    EXPECT_EQ(cur, road[4].pos);

    // Appending to an empty road starts from the given state.
    std::vector<RoadData> empty;
    A::RoadAddDatas(RoadDir::F, {0, 0, -2}, {0, 0, -1}, all, empty, dir, prv, cur);
    EXPECT_EQ(Cells(empty), Cells(A::RoadDirs2Datas(all)));
}

TEST(Road, CollisionRulesByClass) {
    // One existing piece at (0, 1, 0) or (0, −1, 0) with the given dir; the new piece lands at the origin
    // (a look-ahead of one direction from the virtual start).
    struct Case {
        Vector3Int existing;
        RoadDir existingDir, newDir;
        bool collides;
    } cases[] = {
        {{0, 1, 0}, RoadDir::FD, RoadDir::F, true},   // level piece below a down piece
        {{0, -1, 0}, RoadDir::FU, RoadDir::F, true},  // level piece above an up piece
        {{0, 1, 0}, RoadDir::F, RoadDir::F, false},   // level over level
        {{0, -1, 0}, RoadDir::F, RoadDir::F, false},
        {{0, 1, 0}, RoadDir::F, RoadDir::FU, true},   // an up piece claims the cell above
        {{0, -1, 0}, RoadDir::F, RoadDir::FD, true},  // a down piece claims the cell below
        {{0, 2, 0}, RoadDir::LD, RoadDir::RU, true},  // up meets down two cells above
        {{0, 2, 0}, RoadDir::F, RoadDir::RU, false},
        {{0, -2, 0}, RoadDir::LU, RoadDir::FD, true},
        {{0, 0, 0}, RoadDir::F, RoadDir::F, true},  // same cell
    };
    for (const Case& c : cases) {
        std::vector<RoadData> datas{RoadData(c.existingDir, c.existing, {})};
        EXPECT_EQ(A::RoadIsOverlap(RoadDir::F, {0, 0, -2}, {0, 0, -1}, {c.newDir}, datas), c.collides)
            << int(c.existingDir) << " at y " << c.existing.y << ", new " << int(c.newDir);
    }
    // The look-ahead reaches further pieces: a piece two cells ahead blocks [F, F, F].
    std::vector<RoadData> ahead{RoadData(RoadDir::F, {0, 0, 2}, {})};
    EXPECT_TRUE(
        A::RoadIsOverlap(RoadDir::F, {0, 0, -2}, {0, 0, -1}, {RoadDir::F, RoadDir::F, RoadDir::F}, ahead));
    EXPECT_FALSE(A::RoadIsOverlap(RoadDir::F, {0, 0, -2}, {0, 0, -1}, {RoadDir::F, RoadDir::F}, ahead));
}

TEST(Road, RandomRoadsHaveTheirLengthStartAndEndAndNeverTouchThemselves) {
    for (uint64_t seed : {1u, 2u, 3u, 42u, 977u}) {
        eng::Random::InitState(seed);
        for (int n : {7, 20, 200}) {
            std::vector<RoadData> road = A::RoadCreateDatas(n, 3, 2);
            ASSERT_EQ(int(road.size()), n) << "seed " << seed;
            EXPECT_EQ(road[0].pos, Vector3Int(0, 0, 0));
            EXPECT_EQ(road[1].pos, Vector3Int(0, 0, 1));
            EXPECT_EQ(road[2].pos, Vector3Int(0, 0, 2));
            EXPECT_EQ(road[3].pos, Vector3Int(0, 0, 3));
            EXPECT_EQ(road[3].dir, RoadDir::F);
            EXPECT_EQ(road[size_t(n) - 1].dir, RoadDir::F);
            EXPECT_EQ(road[size_t(n) - 2].dir, RoadDir::F);
            EXPECT_FALSE(TouchesItself(road)) << "seed " << seed << ", " << n << " pieces";
            // Each piece sits where its predecessor's direction sends it.
            for (size_t i = 2; i < road.size(); ++i)
                EXPECT_EQ(road[i].pos, A::RoadCurPos(road[i - 1].dir, road[i - 2].pos, road[i - 1].pos));
        }
    }
}

TEST(Road, SearchPlacesWhatThePlainRecursiveSearchPlaces) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        eng::Random::InitState(seed);
        std::vector<RoadData> reference = A::RoadDirs2Datas({RoadDir::F, RoadDir::F, RoadDir::F});
        bool done = false;
        ReferenceSearch(RoadDir::F, RoadDir::F, reference[1].pos, reference[2].pos, 0, 80, reference, done);
        eng::Random::InitState(seed);
        std::vector<RoadData> road = A::RoadDirs2Datas({RoadDir::F, RoadDir::F, RoadDir::F});
        bool isDone = false;
        A::RoadCreateData(RoadDir::F, RoadDir::F, road[1].pos, road[2].pos, 0, 80, road, isDone);
        EXPECT_EQ(isDone, done);
        EXPECT_EQ(Cells(road), Cells(reference)) << "seed " << seed;
    }
    // Inside a box of pieces most choices collide and dead ends are backed out of; the way is the same.
    std::vector<RoadData> cage;
    for (int x = -3; x <= 3; ++x)
        for (int y = -2; y <= 2; ++y)
            for (int z = -3; z <= 3; ++z)
                if (x == -3 || x == 3 || y == -2 || y == 2 || z == -3 || z == 3)
                    cage.emplace_back(RoadDir::F, Vector3Int{x, y, z}, eng::Quaternion::identity());
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        eng::Random::InitState(seed);
        std::vector<RoadData> reference = cage;
        bool done = false;
        ReferenceSearch(RoadDir::F, RoadDir::F, {0, 0, -2}, {0, 0, -1}, 0, 14, reference, done);
        eng::Random::InitState(seed);
        std::vector<RoadData> road = cage;
        bool isDone = false;
        A::RoadCreateData(RoadDir::F, RoadDir::F, {0, 0, -2}, {0, 0, -1}, 0, 14, road, isDone);
        EXPECT_EQ(isDone, done) << "seed " << seed;
        EXPECT_EQ(Cells(road), Cells(reference)) << "seed " << seed;
    }
}

TEST(Road, SameSeedSameRoad) {
    eng::Random::InitState(7);
    std::vector<Vector3Int> a = Cells(A::RoadCreateDatas(60, 3, 2));
    eng::Random::InitState(7);
    EXPECT_EQ(Cells(A::RoadCreateDatas(60, 3, 2)), a);
}

TEST(Road, ShortRoadSearchesNothing) {
    std::vector<RoadData> road = A::RoadCreateDatas(5, 3, 2);
    EXPECT_EQ(Cells(road), (std::vector<Vector3Int>{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}}));
}

TEST(Road, AnEnormousRequestStopsAtItsBound) {
    game::RoadSearch search;
    search.maxSteps = 500;
    std::vector<RoadData> road = A::RoadCreateDatas(2000000000, 3, 2, &search);
    EXPECT_TRUE(search.isExhausted);
    EXPECT_EQ(road.size(), 5u);
}

TEST(Road, EndPiecesNeedTwoPiecesBeforeThem) {
    EXPECT_THROW(A::RoadCreateDatas(2, 0, 2), std::out_of_range);
    EXPECT_EQ(A::RoadCreateDatas(3, 0, 0).size(), 3u);
}

TEST(Road, ASearchThatCannotSucceedGivesUpWithinItsBoundAndLeavesTheRoad) {
    // A hollow box of pieces around the start: every walk inside it is tried before the search could give
    // up on its own, far more than the bound allows.
    std::vector<RoadData> cage;
    for (int x = -4; x <= 4; ++x)
        for (int y = -3; y <= 3; ++y)
            for (int z = -4; z <= 4; ++z)
                if (x == -4 || x == 4 || y == -3 || y == 3 || z == -4 || z == 4)
                    cage.emplace_back(RoadDir::F, Vector3Int{x, y, z}, eng::Quaternion::identity());
    const size_t before = cage.size();
    game::RoadSearch search;
    search.maxSteps = 3000;
    bool isDone = false;
    A::RoadCreateData(RoadDir::F, RoadDir::F, {0, 0, -2}, {0, 0, -1}, 0, 1000, cage, isDone, &search);
    EXPECT_FALSE(isDone);
    EXPECT_TRUE(search.isExhausted);
    EXPECT_EQ(search.steps, 3000);
    EXPECT_EQ(cage.size(), before);

    // RoadCreateDatas reports the same through its search: start and end pieces only.
    game::RoadSearch tiny;
    tiny.maxSteps = 5;
    std::vector<RoadData> road = A::RoadCreateDatas(200, 3, 2, &tiny);
    EXPECT_TRUE(tiny.isExhausted);
    EXPECT_EQ(road.size(), 5u);
    EXPECT_FALSE(TouchesItself(road));
}
