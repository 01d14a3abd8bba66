/*
 * Fills both sides of a road with buildings drawn at random from one template folder. Awake turns
 * the folder's JSON files into the list of buildings whose box has a positive depth, and Start
 * then runs the lining, left side first. Awake has to come first, because with an empty list
 * PlaceOne gives up and nothing is placed. Each placement adds the building's depth to leftLen or
 * rightLen, which serve both as the position of the next building and as the stop condition of the
 * loops.
 */
#include "game/level/ForwardHouseSpawner.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/toolkit/Rnd.h"

namespace game {

std::vector<std::string> ForwardHouseSpawner::FolderTemplates(const std::string& folder) {
    std::vector<std::string> paths;
    // With an error code passed in, a folder that cannot be opened gives an empty range instead of
    // an exception, so the result is an empty list.
    std::error_code ec;
    const std::filesystem::path dir = eng::Resources::PathOf("templates/" + folder);
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            paths.push_back(folder + "/" + entry.path().stem().string());
    // Directory iteration has no specified order; sorting ties a drawn index to the same template
    // whatever the file system returns.
    std::sort(paths.begin(), paths.end());
    return paths;
}

eng::Vector3 ForwardHouseSpawner::GetSize(const eng::SceneObject& go) {
    const auto* box = go.GetComponent<eng::BoxCollider>();
    if (!box) return {};
    return eng::Vector3::Scale(box->size(), go.transform().lossyScale());
}

void ForwardHouseSpawner::Awake() {
    buildings.clear();
    for (const std::string& path : FolderTemplates(kFolder)) {
        eng::SceneObject* pf = eng::Resources::Load(path);
        if (!pf) continue;
        if (GetSize(*pf).z > 0)
            buildings.emplace_back(pf);
        else
            eng::Log::Warning("ForwardHouseSpawner: template \"" + path +
                              "\" has no box collider of positive depth; the road is not lined with it");
    }
}

void ForwardHouseSpawner::Start() {
    CreateLeftBuildings();
}

bool ForwardHouseSpawner::PlaceOne(float x, float& len, float yaw, bool isLeft) {
    std::vector<eng::SceneObject*> usable;
    // The list is public, so its entries are checked again here: a building of zero depth would
    // leave len unchanged and the loops in CreateLeftBuildings would never end.
    for (const auto& b : buildings)
        if (b && GetSize(*b).z > 0) usable.push_back(b.get());
    if (usable.empty()) return false;
    const eng::SceneObject& pf = *usable[size_t(Rnd::Idx(int(usable.size())))];
    const eng::Vector3 size = GetSize(pf);
    // Half the width is added so that the inner face, not the centre, meets the road edge: with x
    // = 15 and a width of 10, the centres are at -20 and 20. This takes the box as centred on the
    // object's origin.
    const float px = isLeft ? -size.x / 2 - x : x + size.x / 2;
    eng::World::Get().Instantiate(pf, {px, 0, startZ + len + size.z / 2}, eng::Quaternion::Euler(0, yaw, 0),
                                  &transform());
    len += size.z;
    return true;
}

void ForwardHouseSpawner::CreateLeftBuildings() {
    const float half = roadWidth / 2;
    // The test comes before the placement, so the last building may overrun: from 95, a depth of
    // 12 ends at 107. A further call adds nothing to a side that is already full.
    while (leftLen < kLineLength)
        if (!PlaceOne(half, leftLen, 0, true)) return;
    while (rightLen < kLineLength)
        if (!PlaceOne(half, rightLen, 180, false)) return;
}

void ForwardHouseSpawner::Bind(eng::TypeBuilder<ForwardHouseSpawner>& t) {
    t.field("roadWidth", &ForwardHouseSpawner::roadWidth)
        .field("leftLen", &ForwardHouseSpawner::leftLen)
        .field("rightLen", &ForwardHouseSpawner::rightLen)
        .field("startZ", &ForwardHouseSpawner::startZ)
        .method("CreateLeftBuildings", &ForwardHouseSpawner::CreateLeftBuildings);
}

}  // namespace game
