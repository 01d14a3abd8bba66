#include "game/ui/GameSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/extensions/ExtensionTypeCast.h"
#include "game/main/ExtensionData.h"
#include "game/main/RunOptions.h"
#include "game/main/SpineFixture.h"
#include "game/platform/PlayerSettings.h"
#include "game/ui/ColorPicker.h"

namespace {

using game::Data;
using game::ExtensionData;
using game::GameController;
using game::GameSettings;
using game::GameState;

/// A panel with one row of every kind: level and score and name in input fields, vibration in a
/// toggle, the shift factor in a slider, the skin in a dropdown, the player's colour in a picker.
class GameSettingsTest : public spinetest::SpineTest {
protected:
    GameSettingsTest() {
        game::Analytics::Initialize();
        gc = &eng::SceneObject::Create("GameController").AddComponent<GameController>();
        auto& root = eng::SceneObject::Create("Settings");
        auto& panel = eng::SceneObject::Create("Panel", &root.transform());
        level = &Control<eng::InputField>(panel, "InputField");
        score = &Control<eng::InputField>(panel, "InputField");
        name = &Control<eng::InputField>(panel, "InputField");
        vibration = &Control<eng::Toggle>(panel, "Toggle");
        shift = &Control<eng::Slider>(panel, "Slider");
        shift->maxValue = 5;
        skin = &Control<eng::Dropdown>(panel, "Dropdown");
        skin->options = {"A", "B", "C"};
        picker = &Control<game::ColorPicker>(panel, "ColorPicker");
        gs = &root.AddComponent<GameSettings>();
        gs->datas = {Row(Data::Level, *level),     Row(Data::Score, *score),
                     Row(Data::PlayerName, *name), Row(Data::IsVibration, *vibration),
                     Row(Data::ShiftLerp, *shift), Row(Data::PlayerSkinIdx, *skin),
                     Row(Data::PlayerCol, *picker)};
        Frames(1);
    }
    template <class T>
    T& Control(eng::SceneObject& panel, const char* kind) {
        auto& o = eng::SceneObject::Create(kind, &panel.transform());
        o.AddComponent<eng::RectTransform>();
        return o.AddComponent<T>();
    }
    template <class T>
    static game::SavedKeyData Row(Data key, T& control) {
        return {key, eng::Ref<eng::SceneObject>(&control.gameObject())};
    }
    bool PanelShown() const { return gs->isShown(); }

    GameController* gc = nullptr;
    GameSettings* gs = nullptr;
    eng::InputField *level = nullptr, *score = nullptr, *name = nullptr;
    eng::Toggle* vibration = nullptr;
    eng::Slider* shift = nullptr;
    eng::Dropdown* skin = nullptr;
    game::ColorPicker* picker = nullptr;
};

TEST_F(GameSettingsTest, TheHiddenPanelOpensOverAStoppedGameFilledFromTheLiveValues) {
    EXPECT_FALSE(PanelShown()) << "the panel starts hidden";
    GameController::Level = 7;
    GameController::Score = 2.5f;
    GameController::PlayerName = "Zoe";
    GameController::IsVibration = false;
    GameController::ShiftLerp = 3;
    GameController::PlayerSkinIdx = 2;
    GameController::PlayerCol = {0, 1, 1, 0.5f};
    gs->Settings();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(GameController::State, GameState::Settings);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(level->text, "7");
    EXPECT_EQ(score->text, "2.5");
    EXPECT_EQ(name->text, "Zoe");
    EXPECT_FALSE(vibration->isOn);
    EXPECT_FLOAT_EQ(shift->value, 3);
    EXPECT_EQ(skin->value, 2);
    EXPECT_EQ(picker->Color(), eng::Color(0, 1, 1, 0.5f));
    EXPECT_EQ(ExtensionData::I(Data::Level), 1) << "showing writes nothing to the store";
}

TEST_F(GameSettingsTest, SaveSetsTheLiveValuesAndStoresThemAtOnce) {
    gs->Show();
    level->SetText("5");
    score->SetText("abc");
    name->SetText("Mia");
    vibration->SetIsOn(false);
    shift->SetValue(2.5f);
    skin->SetValue(1);
    picker->Color({0, 0, 1, 1});
    gs->Save();
    EXPECT_TRUE(PanelShown()) << "saving keeps the panel open";
    EXPECT_EQ(GameController::Level, 5);
    EXPECT_EQ(GameController::Score, 0) << "text that is not a number saves 0";
    EXPECT_EQ(GameController::PlayerName, "Mia");
    EXPECT_FALSE(GameController::IsVibration);
    EXPECT_FLOAT_EQ(GameController::ShiftLerp, 2.5f);
    EXPECT_EQ(GameController::PlayerSkinIdx, 1);
    EXPECT_EQ(GameController::PlayerCol, eng::Color(0, 0, 1, 1));
    EXPECT_EQ(gc->playerCol, eng::Color(0, 0, 1, 1)) << "the boards deal the new colour";
    EXPECT_EQ(eng::Prefs::GetInt("Level"), 5);
    EXPECT_EQ(eng::Prefs::GetFloat("Score", -1), 0);
    EXPECT_EQ(eng::Prefs::GetString("PlayerName"), "Mia");
    EXPECT_EQ(eng::Prefs::GetInt("IsVibration", -1), 0);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("ShiftLerp"), 2.5f);
    EXPECT_EQ(eng::Prefs::GetInt("PlayerSkinIdx"), 1);
    EXPECT_EQ(ExtensionData::Col(Data::PlayerCol), eng::Color(0, 0, 1, 1));
}

TEST_F(GameSettingsTest, NumbersAreReadFromTheWholeText) {
    const std::pair<const char*, int> ints[] = {{"5", 5},   {" 12 ", 12}, {"-3", -3}, {"+4", 4},
                                                {"5.5", 0}, {"12abc", 0}, {"", 0},    {"99999999999", 0}};
    for (auto [text, want] : ints) EXPECT_EQ(GameSettings::ParseInt(text), want) << text;
    const std::pair<const char*, float> floats[] = {{"2.5", 2.5f}, {"-1", -1}, {"1e2", 100}, {"abc", 0},
                                                    {"1.5x", 0},   {"inf", 0}, {"nan", 0},   {"1e99", 0}};
    for (auto [text, want] : floats) EXPECT_FLOAT_EQ(GameSettings::ParseFloat(text), want) << text;
    EXPECT_EQ(GameSettings::NumberText(0.1f), "0.1");
    EXPECT_EQ(GameSettings::NumberText(5), "5");
    EXPECT_EQ(GameSettings::NumberText(-1.5f), "-1.5");
    // The store's general decimal text: at most seven significant digits.
    EXPECT_EQ(GameSettings::NumberText(1.0f / 3), "0.3333333");
    EXPECT_EQ(GameSettings::NumberText(1.0f / 3), Str(1.0f / 3));
    EXPECT_EQ(GameSettings::NumberText(2.0f / 3), "0.6666667");
}

TEST_F(GameSettingsTest, ClearErasesTheStoreAndPutsEveryRowBackToItsDefault) {
    gs->Show();
    level->SetText("9");
    name->SetText("Mia");
    vibration->SetIsOn(false);
    shift->SetValue(4);
    picker->Color({0, 1, 0, 1});
    gs->Save();
    eng::Prefs::SetInt("LevelZero", 1);
    eng::Prefs::SetInt("LevelIdx", 3);
    gs->Clear();
    EXPECT_FALSE(eng::Prefs::HasKey("LevelZero")) << "keys that no row lists go too";
    EXPECT_FALSE(eng::Prefs::HasKey("LevelIdx"));
    EXPECT_EQ(level->text, "1");
    EXPECT_EQ(name->text, "Player");
    EXPECT_TRUE(vibration->isOn);
    EXPECT_FLOAT_EQ(shift->value, 1);
    const eng::Color red = picker->Color();  // through hue, saturation and value: near, not exact
    EXPECT_NEAR(red.r, 244 / 255.0f, 1e-3f);
    EXPECT_NEAR(red.g, 67 / 255.0f, 1e-3f);
    EXPECT_NEAR(red.b, 54 / 255.0f, 1e-3f);
    EXPECT_EQ(GameController::Level, 1);
    EXPECT_EQ(GameController::PlayerName, "Player");
    EXPECT_TRUE(GameController::IsVibration);
    EXPECT_FLOAT_EQ(GameController::ShiftLerp, 1);

    events.clear();
    gc->OnGameStarted();  // the next run start
    EXPECT_EQ(Progression(),
              (std::vector<std::string>{"Start level_00000", "Complete level_00000", "Start level_00001"}))
        << "after Clear the installation counts as new";
}

TEST_F(GameSettingsTest, ClosingGivesBackTheStateAndTheTimeScaleOfBeforeOpening) {
    GameController::SetState(GameState::Playing);
    gs->Settings();
    gs->Settings();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(eng::Time::timeScale(), 1);

    // Over the pause panel the game stays paused: it does not run behind the panel once closed.
    GameController::SetState(GameState::Pause);
    eng::Time::timeScale(0);
    gs->Show();
    gs->Show();  // a second open only refills the rows
    gs->Done();
    EXPECT_EQ(GameController::State, GameState::Pause);
    EXPECT_EQ(eng::Time::timeScale(), 0);
}

TEST_F(GameSettingsTest, AControlOfAnotherTypeRefusesToShowTheValue) {
    gs->datas = {Row(Data::Level, *vibration)};
    EXPECT_THROW(gs->Show(), game::InvalidCast);
    gs->datas = {Row(Data::IsVibration, *level)};  // an input field for a bool: left as it is
    level->SetText("x");
    EXPECT_NO_THROW(gs->Show());
    EXPECT_EQ(level->text, "x");
    GameController::IsVibration = false;
    gs->Save();  // the unchanged live value is stored
    EXPECT_EQ(eng::Prefs::GetInt("IsVibration", -1), 0);
}

TEST_F(GameSettingsTest, ARowWithoutALiveValueIsLeftOutWithAMessage) {
    std::vector<std::string> errors;
    int id = eng::Log::AddListener([&](eng::LogLevel l, std::string_view m) {
        if (l == eng::LogLevel::Error) errors.emplace_back(m);
    });
    gs->datas = {Row(Data::Best, *score), Row(Data::Level, *level)};
    gs->Awake();  // as when woken with these rows from a scene file
    eng::Log::RemoveListener(id);
    ASSERT_EQ(gs->datas.size(), 1u);
    EXPECT_EQ(gs->datas[0].key, Data::Level);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Best"), std::string::npos) << errors[0];
}

TEST_F(GameSettingsTest, AVectorRowHoldsOneNumberPerChild) {
    auto& row = eng::SceneObject::Create("Vector");
    for (const char* axis : {"X", "Y", "Z"})
        eng::SceneObject::Create(axis, &row.transform()).AddComponent<eng::InputField>();
    GameSettings::SetVecGo(&row, {1.5f, -2, 0.25f});
    EXPECT_EQ(row.transform().GetChild(1)->gameObject().GetComponent<eng::InputField>()->text, "-2");
    EXPECT_FLOAT_EQ(GameSettings::InpVal(&row, 2), 0.25f);
    row.transform().GetChild(0)->gameObject().GetComponent<eng::InputField>()->SetText("n/a");
    EXPECT_EQ(GameSettings::InpVal(&row, 0), 0);
    EXPECT_EQ(GameSettings::InpVal(&row, 3), 0) << "a missing child reads 0";
}

TEST_F(GameSettingsTest, ALevelChangedBeforeTheRunReloadsTheSceneOnClose) {
    gs->reloadScene = "Main";
    gs->Show();
    gs->Save();  // nothing changed
    gs->Done();
    Frames(1);
    EXPECT_TRUE(loadedScenes.empty());
    gs->Show();
    level->SetText("4");
    gs->Save();
    gs->Done();
    Frames(1);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Main"}));
    EXPECT_EQ(GameController::Level, 4);
}

TEST_F(GameSettingsTest, TheStartOfARunTakesTheStoredPlayerColourElseTheScenes) {
    gc->playerCol = {0, 0, 0, 1};
    gc->Start();
    EXPECT_EQ(GameController::PlayerCol, eng::Color(0, 0, 0, 1)) << "nothing stored: the scene's colour";
    ExtensionData::Set(Data::PlayerCol, eng::Color(0, 1, 0, 1));
    gc->Start();
    EXPECT_EQ(gc->playerCol, eng::Color(0, 1, 0, 1));
}

}  // namespace

namespace {

/// The game's canvas with its menu, name field, settings button and panel, under the UI system.
class MenuPanelTest : public spinetest::SpineTest {
protected:
    explicit MenuPanelTest(bool developerRun = false) : devBefore(game::RunOptions::dev) {
        game::RunOptions::dev = developerRun;
        eng::Time::timeScale(1);  // a test before may have left the game paused
        eng::Screen::SetSize(540, 960);
        eng::Screen::SetSafeArea({0, 0, 540, 960});
        game::Analytics::Initialize();
        eng::SceneObject::Create("GameController").AddComponent<GameController>();
        canvas = &eng::Instantiate(eng::Resources::Require("UI/Canvas"));
        Frames(2);
    }
    /// The screen pixel at the centre of an object of the canvas.
    eng::Vector2 At(const char* path) const {
        eng::Vector3 p = canvas->transform().Find(path)->position();
        return {p.x, p.y};
    }
    void TapAt(eng::Vector2 p) {
        eng::Input::InjectPointer(true, p);
        Frames(1);
        eng::Input::InjectPointer(false, p);
        Frames(1);
    }
    eng::InputField& NameField() const {
        return *canvas->transform().Find("Menu/PlayerName")->gameObject().GetComponent<eng::InputField>();
    }
    ~MenuPanelTest() override {
        game::RunOptions::dev = devBefore;
        eng::Time::timeScale(1);
    }
    bool Active(const char* path) const {
        return canvas->transform().Find(path)->gameObject().activeInHierarchy();
    }
    bool devBefore;
    eng::UiSystem ui;
    eng::SceneObject* canvas = nullptr;
};

/// The same canvas in a developer run (--dev, ?dev=1).
class DevMenuPanelTest : public MenuPanelTest {
protected:
    DevMenuPanelTest() : MenuPanelTest(true) {}
};

TEST_F(MenuPanelTest, ATapOnTheNameSelectsItTypingReplacesItAndAnyOtherTapStartsWithTheTypedName) {
    TapAt(At("Menu/PlayerName"));
    EXPECT_EQ(GameController::State, GameState::Starting) << "the field took the tap";
    EXPECT_TRUE(NameField().isFocused());
    EXPECT_TRUE(NameField().allSelected()) << "the name shown is selected";
    eng::Input::InjectText("Mia");
    Frames(1);
    EXPECT_EQ(NameField().text, "Mia") << "typing replaces the selected name";
    eng::Input::InjectKey(eng::Key::Backspace);
    Frames(1);
    EXPECT_EQ(NameField().text, "Mi") << "then keys edit as usual";
    eng::Input::InjectText("a");
    Frames(1);
    TapAt({270, 200});
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(GameController::PlayerName, "Mia");
    EXPECT_EQ(eng::Prefs::GetString("PlayerName"), "Mia") << "kept for the next start";
}

TEST_F(MenuPanelTest, TheGearOpensThePlayersSettingsAndDoneReturnsToTheMenu) {
    EXPECT_FALSE(Active("Menu/DevButton")) << "a player's run has no developer tools";
    TapAt(At("Menu/SettingsButton"));
    EXPECT_EQ(GameController::State, GameState::Settings) << "the button's tap does not start the run";
    EXPECT_TRUE(Active("PlayerPanel/Panel"));
    EXPECT_FALSE(Active("Settings/Panel")) << "not the developer panel";
    EXPECT_EQ(eng::Time::timeScale(), 0);
    Frames(1);  // the panel opened after this frame's layout: the next one places its switches
    const bool sound = game::PlayerSettings::Sound();
    TapAt(At("PlayerPanel/Panel/Card/PlayerSettings/Sound"));
    EXPECT_EQ(game::PlayerSettings::Sound(), !sound) << "the panel's switch stores the setting";
    EXPECT_EQ(GameController::State, GameState::Settings) << "taps on the panel stay on the panel";
    TapAt(At("PlayerPanel/Panel/Card/Done"));
    EXPECT_EQ(GameController::State, GameState::Starting);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(Active("PlayerPanel/Panel"));
    TapAt({270, 200});
    EXPECT_EQ(GameController::State, GameState::Playing);
}

TEST_F(MenuPanelTest, EscapeAndPPauseAndResume) {
    TapAt({270, 200});
    ASSERT_EQ(GameController::State, GameState::Playing);
    eng::Input::InjectKey(eng::Key::Escape);
    Frames(3);
    EXPECT_EQ(GameController::State, GameState::Pause);
    eng::Input::InjectKey(eng::Key::P);
    Frames(3);
    EXPECT_EQ(GameController::State, GameState::Playing);
    eng::Input::InjectKey(eng::Key::P);
    Frames(3);
    EXPECT_EQ(GameController::State, GameState::Pause);
}

TEST_F(DevMenuPanelTest, TheDevButtonOpensTheDeveloperPanelWhoseClearAsksFirst) {
    eng::Prefs::SetInt("Level", 7);
    TapAt(At("Menu/DevButton"));
    EXPECT_EQ(GameController::State, GameState::Settings);
    EXPECT_TRUE(Active("Settings/Panel"));
    Frames(1);
    TapAt(At("Settings/Panel/Card/Clear"));
    EXPECT_EQ(eng::Prefs::GetInt("Level"), 7) << "one tap only asks";
    EXPECT_EQ(canvas->transform()
                  .Find("Settings/Panel/Card/Clear/Label")
                  ->gameObject()
                  .GetComponent<eng::Text>()
                  ->text,
              "TAP AGAIN TO ERASE");
    TapAt(At("Settings/Panel/Card/Clear"));
    EXPECT_FALSE(eng::Prefs::HasKey("Level")) << "the second tap erases";
    TapAt(At("Settings/Panel/Card/Done"));
    EXPECT_EQ(GameController::State, GameState::Starting);
    EXPECT_FALSE(Active("Settings/Panel"));
}

TEST_F(MenuPanelTest, EveryRowOfThePanelHasItsControl) {
    auto* gs = canvas->GetComponentsInChildren<GameSettings>(true).front();
    std::vector<Data> keys;
    for (const game::SavedKeyData& row : gs->datas) {
        ASSERT_TRUE(row.go) << game::DataKey(row.key);
        keys.push_back(row.key);
    }
    EXPECT_EQ(keys, (std::vector<Data>{Data::Level, Data::Followers, Data::Score, Data::Coin, Data::Diamond,
                                       Data::PlayerName, Data::PlayerSkinIdx, Data::IsVibration, Data::Crowd,
                                       Data::ShiftLerp, Data::PlayerCol}));
}

}  // namespace
