#include "game/ui/ExceptionHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/main/SpineFixture.h"

namespace {

using game::ExceptionHandler;

/// A console that takes the log (as in the built game).
class ExceptionHandlerTest : public spinetest::SpineTest {
protected:
    ExceptionHandlerTest() {
        ExceptionHandler::Silent = false;
        console = &eng::SceneObject::Create("Console").AddComponent<ExceptionHandler>();
        eng::Log::SetStderrLevel(eng::LogLevel::Exception);  // keep the deliberate errors off the test log
    }
    ~ExceptionHandlerTest() override {
        ExceptionHandler::Silent = true;
        eng::Log::SetStderrLevel(eng::LogLevel::Info);
    }
    ExceptionHandler* console = nullptr;
};

TEST_F(ExceptionHandlerTest, WarningsAndInformationChangeNothing) {
    Frames(1);
    eng::Log::Warning("careful");
    eng::Log::Info("hello");
    Frames(1);
    EXPECT_EQ(console->error(), "");
    EXPECT_EQ(console->opacity(), 0);
}

TEST_F(ExceptionHandlerTest, AnErrorShowsOpaqueThenFadesOverThreeSeconds) {
    Frames(1);
    eng::Log::Error("the level file is broken");
    EXPECT_EQ(console->error().rfind("Error: the level file is broken\n", 0), 0u) << console->error();
    EXPECT_EQ(console->opacity(), 1);
    EXPECT_EQ(console->style().textColor, eng::Color(1, 0, 0, 1)) << "opaque red on white";
    EXPECT_EQ(console->style().backgroundColor, eng::Color(1, 1, 1, 1));
    EXPECT_TRUE(console->style().wordWrap);
    Frames(90);  // 1.5 s
    EXPECT_NEAR(console->opacity(), 0.5f, 1e-3f);
    EXPECT_NEAR(console->style().textColor.a, 0.5f, 1e-3f);
    eng::Time::timeScale(0);
    Frames(30);
    EXPECT_NEAR(console->opacity(), 0.5f, 1e-3f) << "paused: the fade waits";
    eng::Time::timeScale(1);
    Frames(91);
    EXPECT_EQ(console->opacity(), 0);
    EXPECT_EQ(console->style().backgroundColor.a, 0);
}

TEST_F(ExceptionHandlerTest, ANewErrorReplacesTheOldAndRestartsTheFade) {
    Frames(1);
    eng::Log::Error("first");
    Frames(60);
    eng::Log::Exception("second");
    EXPECT_EQ(console->error().rfind("Exception: second\n", 0), 0u) << console->error();
    EXPECT_EQ(console->error().find("first"), std::string::npos) << "only the newest is kept";
    EXPECT_EQ(console->opacity(), 1);
}

TEST_F(ExceptionHandlerTest, AnExceptionInABehaviourReachesItWithTheStack) {
    struct Thrower : game::MB {
        void Update() override { throw std::runtime_error("boom"); }
    };
    eng::Registry::Get().Add<Thrower, game::MB>("ConsoleTestThrower");
    eng::SceneObject::Create("Bad").AddComponent<Thrower>();
    Frames(2);
    EXPECT_NE(console->error().find("boom"), std::string::npos) << console->error();
#if defined(__GLIBC__)
    EXPECT_NE(console->error().find("\n  at "), std::string::npos) << "a stack follows the message";
#endif
}

TEST_F(ExceptionHandlerTest, SilentOrDisabledItTakesNothing) {
    Frames(1);
    ExceptionHandler::Silent = true;
    eng::Log::Error("in a test");
    EXPECT_EQ(console->error(), "");
    ExceptionHandler::Silent = false;
    console->SetEnabled(false);
    eng::Log::Error("while disabled");
    EXPECT_EQ(console->error(), "");
    console->SetEnabled(true);
    eng::Log::Error("back");
    EXPECT_EQ(console->error().rfind("Error: back", 0), 0u);
}

}  // namespace

namespace {

// The world's teardown frees objects without callbacks (no OnDisable): the console's listener, which
// captures the console, must go with it. A copy of a console (a cloned template) listens for itself.
TEST(ExceptionHandlerLifetime, ItsLogListenerGoesWithItAndACopyHasItsOwn) {
    spinetest::RegisterAll();
    const size_t before = eng::Log::ListenerCount();
    {
        eng::World world;
        auto& original = eng::SceneObject::Create("Console").AddComponent<ExceptionHandler>();
        EXPECT_EQ(eng::Log::ListenerCount(), before + 1);
        auto& copy = *eng::Instantiate(original.gameObject()).GetComponent<ExceptionHandler>();
        EXPECT_EQ(eng::Log::ListenerCount(), before + 2);
        ExceptionHandler::Silent = false;
        eng::Log::SetStderrLevel(eng::LogLevel::Exception);
        eng::Log::Error("seen by both");
        EXPECT_EQ(copy.error().rfind("Error: seen by both", 0), 0u) << copy.error();
        original.SetEnabled(false);
        eng::Log::Error("seen by the copy");
        EXPECT_EQ(copy.error().rfind("Error: seen by the copy", 0), 0u) << copy.error();
        EXPECT_EQ(original.error().rfind("Error: seen by both", 0), 0u) << original.error();
        ExceptionHandler::Silent = true;
        eng::Log::SetStderrLevel(eng::LogLevel::Info);
    }
    EXPECT_EQ(eng::Log::ListenerCount(), before) << "a console freed with its world left a listener";
    eng::Log::Error("after the world");  // would reach the freed consoles
}

}  // namespace
