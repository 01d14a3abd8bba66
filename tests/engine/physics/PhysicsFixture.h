#pragma once
// A fresh World with a PhysicsWorld per test, helpers that build tiles and bodies, and a behaviour that
// records the trigger and particle notices it receives.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace phystest {

inline std::vector<std::string>& Notices() {
    static std::vector<std::string> n;
    return n;
}

/// Writes "<own object>:enter:<other collider's object>" (exit, particle likewise) to Notices().
class ContactRecorder : public eng::Behaviour {
public:
    void OnTriggerEnter(eng::Collider& other) override { Note("enter", other.gameObject().name()); }
    void OnTriggerExit(eng::Collider& other) override { Note("exit", other.gameObject().name()); }
    void OnParticleCollision(eng::SceneObject& other) override { Note("particle", other.name()); }

private:
    void Note(const char* what, const std::string& other) {
        Notices().push_back(name() + ":" + what + ":" + other);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        eng::RegisterCoreTypes();
        eng::RegisterPhysicsTypes();
        eng::Registry::Get().Add<ContactRecorder, eng::Behaviour>("ContactRecorder");
        world.AddSystem(&physics);
        Notices().clear();
    }

    /// A box tile whose top face is at height top.
    eng::BoxCollider& Tile(const std::string& name, eng::Vector3 centre, eng::Vector3 size) {
        eng::SceneObject& o = world.CreateObject(name);
        o.transform().position(centre);
        auto& box = o.AddComponent<eng::BoxCollider>();
        box.size(size);
        return box;
    }

    /// A capsule runner (radius 0.4, height 1.8) whose feet are at feet.
    eng::Rigidbody& CapsuleBody(const std::string& name, eng::Vector3 feet) {
        eng::SceneObject& o = world.CreateObject(name);
        o.transform().position(feet + eng::Vector3{0, 0.9f, 0});
        auto& c = o.AddComponent<eng::CapsuleCollider>();
        c.radius(0.4f);
        c.height(1.8f);
        return o.AddComponent<eng::Rigidbody>();
    }

    /// A box runner 0.8 x 1.8 x 0.8 whose feet are at feet.
    eng::Rigidbody& BoxBody(const std::string& name, eng::Vector3 feet) {
        eng::SceneObject& o = world.CreateObject(name);
        o.transform().position(feet + eng::Vector3{0, 0.9f, 0});
        o.AddComponent<eng::BoxCollider>().size({0.8f, 1.8f, 0.8f});
        return o.AddComponent<eng::Rigidbody>();
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.02f);
    }

    eng::World world;
    eng::PhysicsWorld physics;
};

}  // namespace phystest
