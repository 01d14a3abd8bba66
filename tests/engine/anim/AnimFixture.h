/*
 * The constructor registers the types, attaches both systems to the world, points Resources at the
 * scratch folder and starts collecting log lines; the destructor undoes the global changes. A test
 * writes its files first, then builds a rig that names a controller, and then steps the world with
 * Frames or ticks the animator directly.
 */
#pragma once
// A fresh World with an AnimationSystem (and a PhysicsWorld for particle hits), a scratch assets folder for
// animation files written by the tests, a small humanoid rig, and a log catcher.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/anim/Anim.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace animtest {

class AnimTest : public ::testing::Test {
protected:
    AnimTest() {
        eng::RegisterCoreTypes();
        eng::RegisterPhysicsTypes();
        eng::RegisterAnimTypes();
        world.AddSystem(&physics);
        world.AddSystem(&anim);
        oldRoot = eng::Resources::Root();
        // Process id and test name keep test processes that run side by side out of each other's
        // files. A parameterised test's name contains a slash, so the folder may be nested.
        root = std::filesystem::temp_directory_path() /
               ("sr-anim-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "anims");
        eng::Resources::SetRoot(root.string());
        // Tests reuse paths such as "test/plain" with different text, so nothing loaded for one
        // test may be served to the next.
        eng::AnimationClip::ClearCache();
        eng::AnimatorController::ClearCache();
        listener = eng::Log::AddListener([this](eng::LogLevel level, std::string_view m) {
            if (level != eng::LogLevel::Info) logged.emplace_back(m);
        });
    }
    ~AnimTest() override {
        // The listener captures this, so it has to go before the fixture does.
        eng::Log::RemoveListener(listener);
        eng::Resources::SetRoot(oldRoot);
        eng::AnimationClip::ClearCache();
        eng::AnimatorController::ClearCache();
        std::filesystem::remove_all(root);
    }

    /// Writes assets/anims/<path>.json in the scratch folder.
    void WriteAnim(const std::string& path, const std::string& text) {
        std::filesystem::path file = root / "anims" / (path + ".json");
        // The path may hold folders: "test/arms" becomes anims/test/arms.json.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the caller loads it.
        std::ofstream(file) << text;
    }

    /// Character/Hips/{LeftLeg, RightLeg, Spine/{Head, LeftArm, RightArm/RightForearm}} with an Animator.
    eng::Animator& Rig(const std::string& controller) {
        eng::SceneObject& character = world.CreateObject("Character");
        // Positions are relative to the parent: Hips at height 1 and Spine 0.3 above it put Head
        // at 1.8.
        auto child = [&](const char* name, eng::SceneObject& parent, eng::Vector3 p) -> eng::SceneObject& {
            eng::SceneObject& o = world.CreateObject(name, &parent.transform());
            o.transform().localPosition(p);
            return o;
        };
        eng::SceneObject& hips = child("Hips", character, {0, 1, 0});
        child("LeftLeg", hips, {-0.2f, 0, 0});
        child("RightLeg", hips, {0.2f, 0, 0});
        eng::SceneObject& spine = child("Spine", hips, {0, 0.3f, 0});
        child("Head", spine, {0, 0.5f, 0});
        child("LeftArm", spine, {-0.3f, 0.3f, 0});
        // The inner call creates RightArm first and returns it as the forearm's parent.
        child("RightForearm", child("RightArm", spine, {0.3f, 0.3f, 0}), {0.3f, 0, 0});
        auto& a = character.AddComponent<eng::Animator>();
        a.controllerPath(controller);
        return a;
    }

    // The path starts below the character ("Hips/Spine") and must exist, as the result is
    // dereferenced unchecked.
    eng::Transform& Bone(eng::Animator& a, const char* path) { return *a.transform().Find(path); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    bool Logged(const std::string& part) const {
        for (const auto& m : logged)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }

    eng::World world;
    eng::PhysicsWorld physics;
    eng::AnimationSystem anim;
    std::filesystem::path root;
    std::string oldRoot;
    // Messages of every level except Info, in order of arrival.
    std::vector<std::string> logged;
    int listener = 0;
};

}  // namespace animtest
