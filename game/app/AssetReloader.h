#pragma once
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FileWatcher.h"

namespace eng {
class World;
}

namespace app {

/// The designer's live loop behind --watch: watches the assets folder and, when a file the game loads
/// changes (a scene, a template, a level plan, an animation, a material, a texture), checks it with
/// its loader first. A file that loads: every cached resource is dropped and the current scene starts
/// again (at the same level: the game reads it from the store, which a reload never writes), and a
/// `reload` event {file, status "restarted", scene} says so. A file that does not load: the running
/// scene goes on as it was, the loader's one-line error is logged and held on screen (the on-screen
/// console's pinned line) until the file loads again, and the event has status "refused" and the
/// error. Other files (editor back-ups, notes) are let be. A file is checked once it has been quiet for
/// `kSettle`, so that an editor's save in several steps (rename the old, write the new) is seen whole.
///
///     AssetReloader reloader(world, eng::Resources::Root());
///     while (running) { reloader.Poll(); backend->Frame(); }
class AssetReloader {
public:
    /// How long a changed file must stay unchanged before it is checked.
    static constexpr std::chrono::milliseconds kSettle{60};

    AssetReloader(eng::World& world, std::string assetsRoot,
                  eng::FileWatcher::Mode mode = eng::FileWatcher::Mode::Native);

    /// False when the folder cannot be watched; error() says why.
    bool ok() const { return watcher_.ok(); }
    const std::string& error() const { return watcher_.error(); }
    bool native() const { return watcher_.native(); }

    /// Once a frame, before it: handles what changed since the last call (the scene restarts at the
    /// end of this frame).
    void Poll();

    /// The error of a changed file that does not load ("" when every changed file loads).
    std::string failure() const;

    /// The loader's check of one asset file (path relative to the assets folder): "" when it loads,
    /// else its one-line error. Files of no asset kind pass.
    static std::string Check(const std::string& assetsRoot, const std::string& relativePath);
    /// True for the files the game loads (by folder and extension).
    static bool IsAsset(const std::string& relativePath);

private:
    void Restart(const std::vector<std::string>& files);

    eng::World& world_;
    std::string root_;
    eng::FileWatcher watcher_;
    std::map<std::string, std::string> broken_;  // file -> its loader's error
    std::set<std::string> pending_;              // changed, not yet checked
    std::chrono::steady_clock::time_point lastChange_{};
};

}  // namespace app
