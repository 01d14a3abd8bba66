#include "game/app/AssetReloader.h"

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Events.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/level/LevelPlan.h"
#include "game/ui/ExceptionHandler.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Builds a node tree as a dormant template (every component's fields decoded, references resolved)
// and throws it away: what the scene would meet when it instantiates the file.
void BuildAndDiscard(const nlohmann::json& node, const std::string& path) {
    eng::SceneObject& built = eng::SceneFile::BuildTemplate(node, path);
    eng::World::Get().DiscardDormant(built);
}

void CheckScene(const std::string& path) {
    eng::SceneFile::CheckScene(eng::SceneFile::ReadFile(path), path, eng::World::Get());
}

void CheckTemplate(const std::string& path) {
    BuildAndDiscard(eng::SceneFile::ReadFile(path), path);
}

// An animation file is an animator (its states) or a clip (its tracks).
void CheckAnimation(const std::string& path) {
    const nlohmann::json doc = eng::SceneFile::ReadFile(path);
    if (doc.is_object() && (doc.contains("states") || doc.contains("layers") || doc.contains("parameters")))
        eng::AnimatorController::Parse(doc, path);
    else
        eng::AnimationClip::Parse(doc, path);
}

void CheckJson(const std::string& path) {
    (void)eng::SceneFile::ReadFile(path);
}

// A level plan is read as the spawner reads it, with every rule of the plan checked.
void CheckLevelPlan(const std::string& path) {
    (void)game::LevelPlan::Parse(eng::SceneFile::ReadFile(path), path);
}

void CheckImage(const std::string& path) {
    std::string error;
    const std::optional<std::string> data = eng::ReadWholeFile(path, eng::FileLimit::kPicture, &error);
    if (!data) throw eng::SceneFileError(error);
    if (!eng::Texture::Decode(reinterpret_cast<const uint8_t*>(data->data()), data->size(), path))
        throw eng::SceneFileError(path + ": not an image the game can decode");
}

// The kinds of file the game loads: its folder, its extension and the loader's check.
struct AssetKind {
    const char* folder;
    const char* extension;
    void (*check)(const std::string& fullPath);
};

constexpr AssetKind kKinds[] = {
    {"scenes/", ".json", CheckScene},    {"templates/", ".json", CheckTemplate},
    {"anims/", ".json", CheckAnimation}, {"levels/", ".json", CheckLevelPlan},
    {"materials/", ".json", CheckJson},  {"textures/", ".png", CheckImage},
};

const AssetKind* KindOf(const std::string& rel) {
    const std::string name = fs::path(rel).filename().string();
    if (name.empty() || name[0] == '.') return nullptr;  // editors' hidden swap and back-up files
    for (const AssetKind& kind : kKinds)
        if (rel.rfind(kind.folder, 0) == 0 && fs::path(rel).extension() == kind.extension) return &kind;
    return nullptr;
}

// The message a loader's exception carries, on one line.
std::string OneLine(std::string message) {
    for (char& c : message)
        if (c == '\n' || c == '\r') c = ' ';
    return message;
}

}  // namespace

AssetReloader::AssetReloader(eng::World& world, std::string assetsRoot, eng::FileWatcher::Mode mode)
    : world_(world), root_(std::move(assetsRoot)), watcher_(root_, mode) {}

bool AssetReloader::IsAsset(const std::string& rel) {
    return KindOf(rel) != nullptr;
}

std::string AssetReloader::Check(const std::string& root, const std::string& rel) {
    const AssetKind* kind = KindOf(rel);
    if (!kind) return "";
    try {
        kind->check(root + "/" + rel);
        return "";
    } catch (const std::exception& e) {
        return OneLine(e.what());
    }
}

std::string AssetReloader::failure() const {
    return broken_.empty() ? "" : broken_.begin()->second;
}

void AssetReloader::Poll() {
    const auto now = std::chrono::steady_clock::now();
    for (std::string& file : watcher_.Changes()) {
        if (!IsAsset(file)) continue;
        pending_.insert(std::move(file));
        lastChange_ = now;
    }
    if (pending_.empty() || now - lastChange_ < kSettle) return;
    const std::vector<std::string> changed(pending_.begin(), pending_.end());
    pending_.clear();
    std::vector<std::string> loaded;
    for (const std::string& file : changed) {
        std::string error = Check(root_, file);
        if (error.empty()) {
            broken_.erase(file);
            loaded.push_back(file);
            continue;
        }
        const bool news = broken_[file] != error;
        broken_[file] = error;
        if (!news) continue;
        eng::Log::Error(error);
        eng::Events::Emit("reload", {{"file", file}, {"status", "refused"}, {"error", error}});
    }
    game::ExceptionHandler::Pinned = broken_.empty() ? "" : "Error: " + failure();
    if (broken_.empty()) Restart(loaded);
}

void AssetReloader::Restart(const std::vector<std::string>& files) {
    eng::Resources::ClearCache();
    eng::AnimationClip::ClearCache();
    eng::AnimatorController::ClearCache();
    eng::Material::ClearCache();
    eng::Texture::ClearCache();
    const std::string scene = world_.activeScene().name();
    for (const std::string& file : files)
        eng::Events::Emit("reload", {{"file", file}, {"status", "restarted"}, {"scene", scene}});
    eng::Log::Info("reloaded " + std::to_string(files.size()) + " asset file(s); scene \"" + scene +
                   "\" starts again");
    // The new scene starts with no finger down: a press held over the restart (the bot's, a drag)
    // would otherwise never go down for it.
    if (eng::Input::PointerHeld())
        eng::Input::InjectPointer(false, {eng::Input::PointerPosition().x, eng::Input::PointerPosition().y});
    world_.LoadScene(scene);
}

}  // namespace app
