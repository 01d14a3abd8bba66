#include "engine/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"

#ifndef SR_ASSETS_DIR
#define SR_ASSETS_DIR "assets"
#endif

namespace eng {

namespace {

struct Cache {
    std::string root;
    // Ids rather than pointers: a destroyed prototype resolves to null, and Require then builds
    // the template again.
    std::unordered_map<std::string, ObjectId> templates;
    std::unordered_map<std::string, nlohmann::json> json;
    std::set<std::string> reportedMissing;
    std::set<std::string> loading;  // templates being built, to catch a template nesting itself
};

Cache& C() {
    static Cache c = [] {
        Cache x;
        x.root = SR_ASSETS_DIR;
        return x;
    }();
    return c;
}

}  // namespace

void Resources::SetRoot(std::string dir) {
    ClearCache();
    C().root = std::move(dir);
}

const std::string& Resources::Root() {
    return C().root;
}

std::string Resources::PathOf(const std::string& rel) {
    // Asset file names have no spaces (URLs, shells, the web build's packer): a space in a resource
    // path stands for '-' in the file name ("Collectable/GateGroup 1": Collectable/GateGroup-1.json).
    std::string file = rel;
    std::replace(file.begin(), file.end(), ' ', '-');
    return C().root + "/" + file;
}

std::optional<std::string> Resources::ReadText(const std::string& rel) {
    return ReadWholeFile(PathOf(rel), FileLimit::kText);
}

const nlohmann::json& Resources::LoadJson(const std::string& rel) {
    Cache& c = C();
    auto it = c.json.find(rel);
    if (it != c.json.end()) return it->second;
    nlohmann::json doc = SceneFile::ReadFile(PathOf(rel));
    // The returned reference survives later insertions, because unordered_map does not move its
    // elements; it ends with ClearCache.
    return c.json.emplace(rel, std::move(doc)).first->second;
}

SceneObject& Resources::Require(const std::string& templatePath) {
    Cache& c = C();
    auto it = c.templates.find(templatePath);
    if (it != c.templates.end())
        if (auto* o = dynamic_cast<SceneObject*>(Object::Resolve(it->second))) return *o;
    std::string rel = "templates/" + templatePath + ".json";
    // If A uses B and B uses A, the second request for A arrives while A is still in the loading
    // set and stops here instead of recursing without end.
    if (c.loading.count(templatePath)) throw SceneFileError(PathOf(rel) + ": the template nests itself");
    c.loading.insert(templatePath);
    try {
        nlohmann::json doc = SceneFile::ReadFile(PathOf(rel));
        SceneObject& proto = SceneFile::BuildTemplate(doc, PathOf(rel));
        c.loading.erase(templatePath);
        c.templates[templatePath] = proto.id();
        return proto;
    } catch (...) {
        c.loading.erase(templatePath);
        throw;
    }
}

SceneObject* Resources::Load(const std::string& templatePath) {
    try {
        return &Require(templatePath);
    } catch (const SceneFileError& e) {
        // The insert succeeds once per path, so repeated requests for a broken template log one
        // error until the cache is cleared.
        if (C().reportedMissing.insert(templatePath).second) Log::Error(e.what());
        return nullptr;
    }
}

void Resources::ClearCache() {
    Cache& c = C();
    c.templates.clear();
    c.json.clear();
    c.reportedMissing.clear();
}

}  // namespace eng
