#pragma once
// Behaviours shared by the core tests: a recorder that writes every callback it receives to a log.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace coretest {

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// Records each callback as "<object>.<callback>".
class Recorder : public eng::Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        Note("FixedUpdate");
        if (spawnOnFixedUpdate) {
            spawnOnFixedUpdate = false;
            eng::SceneObject::Create("spawned").AddComponent<Recorder>();
        }
    }
    void Update() override {
        Note("Update");
        if (spawnOnUpdate) {
            spawnOnUpdate = false;
            eng::SceneObject::Create("spawned").AddComponent<Recorder>();
        }
        if (destroySelfOnUpdate) eng::Destroy(gameObject());
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void Ping() { Note("Ping"); }
    void Pong() { Note("Pong"); }

    static void Bind(eng::TypeBuilder<Recorder>& t) {
        t.field("label", &Recorder::label).method("Ping", &Recorder::Ping).method("Pong", &Recorder::Pong);
    }

    std::string label;
    bool spawnOnUpdate = false;
    bool spawnOnFixedUpdate = false;  // as a trigger callback does, inside a physics step
    bool destroySelfOnUpdate = false;

private:
    void Note(const char* what) { Calls().push_back(name() + "." + what); }
};

/// Only Update: used to check that callbacks a type does not override are never ticked.
class UpdateOnly : public eng::Behaviour {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

/// A behaviour with fields of every kind the scene files support.
enum class Mood { Calm, Happy, Angry };

class Fields : public eng::Behaviour {
public:
    int count = 0;
    float speed = 1;
    bool on = false;
    std::string title;
    eng::Vector3 offset;
    eng::Color tint;
    Mood mood = Mood::Calm;
    eng::Ref<eng::SceneObject> target;
    eng::Ref<Fields> peer;
    eng::Ref<eng::SceneObject> prefab;
    std::vector<int> numbers;
    std::vector<eng::Ref<eng::SceneObject>> items;

    static void Bind(eng::TypeBuilder<Fields>& t) {
        t.field("count", &Fields::count)
            .field("speed", &Fields::speed)
            .field("on", &Fields::on)
            .field("title", &Fields::title)
            .field("offset", &Fields::offset)
            .field("tint", &Fields::tint)
            .field("mood", &Fields::mood)
            .field("target", &Fields::target)
            .field("peer", &Fields::peer)
            .field("prefab", &Fields::prefab)
            .field("numbers", &Fields::numbers)
            .field("items", &Fields::items);
    }
};

/// An early type: lower execution order runs first regardless of creation order.
class Early : public eng::Behaviour {
public:
    void Update() override { Calls().push_back(name() + ".EarlyUpdate"); }
    static void Bind(eng::TypeBuilder<Early>& t) { t.order(-100); }
};

inline void RegisterTestTypes() {
    eng::RegisterCoreTypes();
    auto& r = eng::Registry::Get();
    r.Add<Recorder, eng::Behaviour>("Recorder");
    r.Add<UpdateOnly, eng::Behaviour>("UpdateOnly");
    r.Add<Fields, eng::Behaviour>("Fields");
    r.Add<Early, eng::Behaviour>("Early");
    r.Enum<Mood>({{Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}, {Mood::Angry, "Angry"}});
}

/// A fresh world per test, with the test types registered and the call log cleared.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        RegisterTestTypes();
        Calls().clear();
        eng::Input::Reset();
        eng::Prefs::UseMemory();
        eng::Resources::SetRoot(SR_TEST_DATA_DIR "/assets");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0f / 60);
    }
    std::vector<std::string> TakeCalls() {
        auto c = Calls();
        Calls().clear();
        return c;
    }
    eng::World world;
};

}  // namespace coretest
