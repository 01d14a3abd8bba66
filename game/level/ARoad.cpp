// The road path generator of the facade A: pieces on the integer grid, roads from turn lists, appended
// roads and random roads by a bounded depth-first search.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/level/RoadData.h"
#include "game/level/RoadDir.h"
#include "game/level/RoadSearch.h"
#include "game/main/A.h"
#include "game/toolkit/Q.h"
#include "game/toolkit/Rnd.h"

namespace game {

namespace {

using eng::Vector3Int;

/// The unit heading of the horizontal step from a to b (axis-aligned; +z when the cells are stacked).
Vector3Int Heading(Vector3Int a, Vector3Int b) {
    const int dx = b.x - a.x, dz = b.z - a.z;
    if (dx == 0 && dz == 0) return {0, 0, 1};
    if (std::abs(dx) > std::abs(dz)) return {dx > 0 ? 1 : -1, 0, 0};
    return {0, 0, dz > 0 ? 1 : -1};
}

/// The look-ahead of the search: the new piece and two level pieces after it must fit.
constexpr int kLookAhead = 3;

/// Whether a look-ahead piece at p of class c collides with the existing piece q.
bool Collides(Vector3Int p, RoadClass c, const RoadData& q) {
    if (q.pos == p) return true;
    const RoadClass e = RoadClassOf(q.dir);
    const Vector3Int up{0, 1, 0}, up2{0, 2, 0};
    switch (c) {
        case RoadClass::Up:
            return q.pos == p + up || (q.pos == p + up2 && e == RoadClass::Down);
        case RoadClass::Level:
            return (q.pos == p + up && e == RoadClass::Down) || (q.pos == p - up && e == RoadClass::Up);
        case RoadClass::Down:
            return q.pos == p - up || (q.pos == p - up2 && e == RoadClass::Up);
    }
    return false;
}

/// The pieces of a road by cell, for the search's collision test: per cell how many pieces of each class
/// sit there, so a test looks at five cells instead of every piece (the answers are RoadIsOverlap's).
class Occupancy {
public:
    explicit Occupancy(const std::vector<RoadData>& datas) {
        cells_.reserve(datas.size() * 2 + 64);
        for (const RoadData& d : datas) Add(d, 1);
    }
    void Add(const RoadData& d, int n) { cells_[Key(d.pos)][size_t(RoadClassOf(d.dir))] += n; }
    /// Whether a new piece at p of class c collides with any piece (the rules of Collides).
    bool Collides(Vector3Int p, RoadClass c) const {
        const Vector3Int up{0, 1, 0}, up2{0, 2, 0};
        if (Any(p)) return true;
        switch (c) {
            case RoadClass::Up:
                return Any(p + up) || Has(p + up2, RoadClass::Down);
            case RoadClass::Level:
                return Has(p + up, RoadClass::Down) || Has(p - up, RoadClass::Up);
            case RoadClass::Down:
                return Any(p - up) || Has(p - up2, RoadClass::Up);
        }
        return false;
    }

private:
    using Counts = std::array<int, 3>;
    static uint64_t Key(Vector3Int p) {
        auto part = [](int v) { return uint64_t(uint32_t(v) & 0x1FFFFFu); };
        return part(p.x) | part(p.y) << 21 | part(p.z) << 42;
    }
    const Counts* At(Vector3Int p) const {
        auto it = cells_.find(Key(p));
        return it == cells_.end() ? nullptr : &it->second;
    }
    bool Any(Vector3Int p) const {
        const Counts* c = At(p);
        return c && ((*c)[0] > 0 || (*c)[1] > 0 || (*c)[2] > 0);
    }
    bool Has(Vector3Int p, RoadClass k) const {
        const Counts* c = At(p);
        return c && (*c)[size_t(k)] > 0;
    }
    std::unordered_map<uint64_t, Counts> cells_;
};

/// The search's look-ahead test: the piece going d after (dir, a, b) and two level pieces after it.
bool LookAheadCollides(const Occupancy& occupied, RoadDir dir, RoadDir d, Vector3Int a, Vector3Int b) {
    const std::array<RoadDir, kLookAhead> look{d, RoadDir::F, RoadDir::F};
    Vector3Int cells[kLookAhead];
    cells[0] = A::RoadCurPos(dir, a, b);
    cells[1] = A::RoadCurPos(look[0], b, cells[0]);
    cells[2] = A::RoadCurPos(look[1], cells[0], cells[1]);
    for (size_t k = 0; k < look.size(); ++k)
        if (occupied.Collides(cells[k], RoadClassOf(look[k]))) return true;
    return false;
}

/// One level of the depth-first search: the piece placed there and the order of the nine choices after it.
struct SearchFrame {
    RoadDir curDir;
    Vector3Int prvPos, cur;
    std::array<RoadDir, 9> order;
    int next;
};

}  // namespace

Vector3Int A::RoadCurPos(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos) {
    const Vector3Int h = Heading(prvPrvPos, prvPos);
    const Vector3Int right{h.z, 0, -h.x};
    const Vector3Int o = RoadOffset(prvDir);
    return prvPos + right * o.x + Vector3Int{0, o.y, 0} + h * o.z;
}

eng::Quaternion A::RoadCurRot(Vector3Int prvPos, Vector3Int curPos) {
    return Q::LookRot({float(curPos.x - prvPos.x), 0.0f, float(curPos.z - prvPos.z)});
}

Vector3Int A::RoadDatasPos(const std::vector<RoadData>& datas, int i) {
    if (i < 0) return {0, 0, i};
    return datas.at(size_t(i)).pos;
}

std::vector<RoadData> A::RoadDirs2Datas(const std::vector<RoadDir>& dirs) {
    std::vector<RoadData> datas;
    RoadDir dir = RoadDir::F;
    Vector3Int prv{0, 0, -2}, cur{0, 0, -1};
    RoadAddDatas(RoadDir::F, prv, cur, dirs, datas, dir, prv, cur);
    return datas;
}

void A::RoadAddDatas(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos,
                     const std::vector<RoadDir>& dirs, std::vector<RoadData>& datas, RoadDir& refCurDir,
                     Vector3Int& refPrvPos, Vector3Int& refCurPos) {
    datas.reserve(datas.size() + dirs.size());
    for (RoadDir d : dirs) {
        const Vector3Int cell = RoadCurPos(prvDir, prvPrvPos, prvPos);
        datas.emplace_back(d, cell, RoadCurRot(prvPos, cell));
        refCurDir = d, refPrvPos = prvPos, refCurPos = cell;
        prvDir = d, prvPrvPos = prvPos, prvPos = cell;
    }
}

bool A::RoadIsOverlap(RoadDir prvDir, Vector3Int prvPrvPos, Vector3Int prvPos,
                      const std::vector<RoadDir>& dirs, const std::vector<RoadData>& datas) {
    std::vector<Vector3Int> cells(dirs.size());
    for (size_t k = 0; k < dirs.size(); ++k) {
        const RoadDir d = k == 0 ? prvDir : dirs[k - 1];
        const Vector3Int a = k == 0 ? prvPrvPos : k == 1 ? prvPos : cells[k - 2];
        const Vector3Int b = k == 0 ? prvPos : cells[k - 1];
        cells[k] = RoadCurPos(d, a, b);
    }
    for (const RoadData& q : datas)
        for (size_t k = 0; k < dirs.size(); ++k)
            if (Collides(cells[k], RoadClassOf(dirs[k]), q)) return true;
    return false;
}

void A::RoadCreateData(RoadDir prvDir, RoadDir curDir, Vector3Int prvPrvPos, Vector3Int prvPos, int iLen,
                       int len, std::vector<RoadData>& datas, bool& isDone, RoadSearch* search) {
    // The search is the recursive one (place, try nine shuffled choices, backtrack) run on a stack of its
    // own, so that a long road cannot exhaust the call stack (the browser's is small).
    RoadSearch fallback;
    RoadSearch& bound = search ? *search : fallback;
    if (isDone) return;
    // The search is never deeper than its attempts, so a huge len reserves no more than the bound.
    std::vector<SearchFrame> stack;
    stack.reserve(size_t(std::clamp(len - iLen, 0, std::max(bound.maxSteps - bound.steps, 0) + 1)));
    Occupancy occupied(datas);
    // Tries a piece going d after the state (dir, a, b) at depth `depth`: sets isDone when the road is
    // long enough, pushes a frame when the piece fits.
    auto attempt = [&](RoadDir dir, RoadDir d, Vector3Int a, Vector3Int b, int depth) {
        if (depth >= len) {
            isDone = true;
            return;
        }
        if (bound.steps >= bound.maxSteps) {
            bound.isExhausted = true;
            return;
        }
        ++bound.steps;
        if (LookAheadCollides(occupied, dir, d, a, b)) return;
        const Vector3Int cell = RoadCurPos(dir, a, b);
        datas.emplace_back(d, cell, RoadCurRot(b, cell));
        occupied.Add(datas.back(), 1);
        SearchFrame f{d, b, cell, {}, 0};
        for (int i = 0; i < 9; ++i) f.order[size_t(i)] = RoadDir(i);
        for (int i = 0; i < 9; ++i) std::swap(f.order[size_t(i)], f.order[size_t(Rnd::Idx(9))]);
        stack.push_back(f);
    };
    attempt(prvDir, curDir, prvPrvPos, prvPos, iLen);
    while (!stack.empty() && !isDone) {
        if (bound.isExhausted || stack.back().next == 9) {
            occupied.Add(datas.back(), -1);
            datas.pop_back();  // backtrack (or unwind every searched piece when the attempts ran out)
            stack.pop_back();
            continue;
        }
        SearchFrame& f = stack.back();
        const RoadDir d = f.order[size_t(f.next++)];
        attempt(f.curDir, d, f.prvPos, f.cur, iLen + int(stack.size()));
    }
}

std::vector<RoadData> A::RoadCreateDatas(int n, int staF, int endF, RoadSearch* search) {
    std::vector<RoadData> road;
    road.reserve(
        size_t(std::clamp(n, 0, std::max(staF, 0) + std::max(endF, 0) + RoadSearch::kDefaultMaxSteps)));
    for (int i = 0; i < staF; ++i) {
        const Vector3Int prv = RoadDatasPos(road, i - 1);
        const Vector3Int cell = RoadCurPos(RoadDir::F, RoadDatasPos(road, i - 2), prv);
        road.emplace_back(RoadDir::F, cell, RoadCurRot(prv, cell));
    }
    bool isDone = false;
    const int count = int(road.size());
    RoadCreateData(RoadDir::F, RoadDir::F, RoadDatasPos(road, count - 2), RoadDatasPos(road, count - 1), 0,
                   n - staF - endF, road, isDone, search);
    if (endF > 0 && road.size() < 2)
        throw std::out_of_range(
            "A::RoadCreateDatas: the end pieces follow the last two pieces, but the road has " +
            std::to_string(road.size()) + " (give staF of 2 or more)");
    for (int i = 0; i < endF; ++i) {
        const RoadData& last = road[road.size() - 1];
        const RoadData& before = road[road.size() - 2];
        const Vector3Int cell = RoadCurPos(last.dir, before.pos, last.pos);
        const Vector3Int lastPos = last.pos;
        road.emplace_back(RoadDir::F, cell, RoadCurRot(lastPos, cell));
    }
    return road;
}

}  // namespace game
