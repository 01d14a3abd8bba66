#include "game/ui/GameSettings.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/extensions/ExtensionSceneObject.h"
#include "game/extensions/ExtensionTypeCast.h"
#include "game/main/A.h"
#include "game/main/ExtensionData.h"
#include "game/main/GameController.h"
#include "game/ui/ColorPicker.h"

namespace game {

namespace {

using GC = GameController;

template <class T>
T& Want(DataValue& v, Data key, const char* control) {
    if (auto* p = std::get_if<T>(&v)) return *p;
    throw InvalidCast(std::string("a ") + control + " cannot show " + DataKey(key));
}

std::string Trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    std::string t = s.substr(b, e - b + 1);
    if (t.size() > 1 && t[0] == '+') t.erase(0, 1);
    return t;
}

std::vector<float> Components(const DataValue& v) {
    if (auto* p = std::get_if<eng::Vector2>(&v)) return {p->x, p->y};
    if (auto* p = std::get_if<eng::Vector3>(&v)) return {p->x, p->y, p->z};
    if (auto* p = std::get_if<eng::Vector4>(&v)) return {p->x, p->y, p->z, p->w};
    return {};
}

// The menu's name field was filled when the scene loaded; it shows the edited name too, or the first
// tap would store the old one again.
void ShowNameOnMenu() {
    if (!eng::World::Exists()) return;
    if (eng::SceneObject* o = eng::World::Get().Find("PlayerName"))
        if (auto* inp = o->GetComponent<eng::InputField>()) inp->SetText(GC::PlayerName);
}

}  // namespace

// ------------------------------------------------------------------------------------------ live values

std::optional<DataValue> GameSettings::LiveValue(Data key) {
    switch (key) {
        case Data::Score:
            return GC::Score;
        case Data::Followers:
            return GC::Followers;
        case Data::Level:
            return GC::Level;
        case Data::Diamond:
            return GC::Diamond;
        case Data::Coin:
            return GC::Coin;
        case Data::PlayerName:
            return GC::PlayerName;
        case Data::IsVibration:
            return GC::IsVibration;
        case Data::PlayerSkinIdx:
            return GC::PlayerSkinIdx;
        case Data::ShiftLerp:
            return GC::ShiftLerp;
        case Data::Crowd:
            return GC::Crowd;
        case Data::PlayerCol:
            return GC::PlayerCol;
        default:
            return std::nullopt;
    }
}

bool GameSettings::SetLiveValue(Data key, const DataValue& v) {
    auto put = [&v](auto& live) {
        using T = std::decay_t<decltype(live)>;
        const T* p = std::get_if<T>(&v);
        if (p) live = *p;
        return p != nullptr;
    };
    switch (key) {
        case Data::Score:
            return put(GC::Score);
        case Data::Followers:
            return put(GC::Followers);
        case Data::Level:
            return put(GC::Level);
        case Data::Diamond:
            return put(GC::Diamond);
        case Data::Coin:
            return put(GC::Coin);
        case Data::PlayerName:
            if (!put(GC::PlayerName)) return false;
            ShowNameOnMenu();
            return true;
        case Data::IsVibration:
            return put(GC::IsVibration);
        case Data::PlayerSkinIdx:
            return put(GC::PlayerSkinIdx);
        case Data::ShiftLerp:
            return put(GC::ShiftLerp);
        case Data::Crowd:
            return put(GC::Crowd);
        case Data::PlayerCol:
            if (!put(GC::PlayerCol)) return false;
            // The colour the boards deal to the player; a scene without a controller gets none made.
            if (GC* gc = eng::FindObjectOfType<GC>()) gc->playerCol = GC::PlayerCol;
            return true;
        default:
            return false;
    }
}

// ------------------------------------------------------------------------------------------ text forms

std::string GameSettings::NumberText(float v) {
    return Str(v);  // the store's general decimal text: at most seven significant digits
}

int GameSettings::ParseInt(const std::string& s) {
    const std::string t = Trimmed(s);
    int v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return (ec == std::errc() && end == t.data() + t.size()) ? v : 0;
}

float GameSettings::ParseFloat(const std::string& s) {
    const std::string t = Trimmed(s);
    if (t.empty() || std::isspace(static_cast<unsigned char>(t[0]))) return 0;
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(t.c_str(), &end);
    // Whole text only, a finite number only ("inf", "nan" and hex floats are not typed numbers here).
    const bool hex = t.find_first_of("xX") != std::string::npos;
    if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v) || hex) return 0;
    return v;
}

// ------------------------------------------------------------------------------------------ the panel

void GameSettings::Awake() {
    eng::Transform* t = &transform();
    panelSettings = t->childCount() > 0 ? &t->GetChild(0)->gameObject() : nullptr;
    if (panelSettings) panelSettings->SetActive(false);
    std::erase_if(datas, [this](const SavedKeyData& row) {
        if (LiveValue(row.key)) return false;
        eng::Log::Error(std::string("settings panel ") + gameObject().Path() + ": the row for " +
                        DataKey(row.key) + " is left out: the game keeps no live value of that name");
        return true;
    });
}

bool GameSettings::isShown() const {
    return panelSettings && panelSettings->activeSelf();
}

void GameSettings::Settings() {
    if (isShown())
        Done();
    else
        Show();
}

void GameSettings::Show() {
    if (!panelSettings) return;  // a scene without the panel: nothing to show, the game goes on
    if (!isShown()) {
        tmpTimeScale = eng::Time::timeScale();
        eng::Time::timeScale(0);
        if (panelSettings) panelSettings->SetActive(true);
        tmpState = GC::State;
        GC::SetState(GameState::Settings);
        levelTouched_ = false;
    }
    for (const SavedKeyData& row : datas) ShowData(row.key, row.go.get());
}

void GameSettings::Done() {
    if (!isShown()) return;
    Disarm();
    // Back to the time scale in force when the panel opened: a panel opened over the pause panel
    // leaves the game paused, not running behind it.
    eng::Time::timeScale(tmpTimeScale);
    if (panelSettings) panelSettings->SetActive(false);
    GC::SetState(tmpState);
    if (levelTouched_ && tmpState == GameState::Starting && !reloadScene.empty())
        eng::World::Get().LoadScene(reloadScene);
    levelTouched_ = false;
}

void GameSettings::ClearAsked() {
    if (!clearArmed_) {
        clearArmed_ = true;
        if (eng::Text* t = clearLabel.get()) t->text = "TAP AGAIN TO ERASE";
        return;
    }
    Disarm();
    Clear();
}

void GameSettings::Disarm() {
    clearArmed_ = false;
    if (eng::Text* t = clearLabel.get()) t->text = "CLEAR";
}

void GameSettings::Save() {
    for (const SavedKeyData& row : datas) SaveData(row.key, row.go.get());
}

void GameSettings::Clear() {
    eng::Prefs::DeleteAll();
    for (const SavedKeyData& row : datas) ResetData(row.key, row.go.get());
}

// ------------------------------------------------------------------------------------------ one row

void GameSettings::PutIntoControl(Data key, eng::SceneObject* go, const DataValue& value, bool fromStore) {
    DataValue v = value;
    const std::string& kind = go->name();
    if (kind == "Toggle") {
        if (auto* c = go->GetComponent<eng::Toggle>()) c->SetIsOn(Want<bool>(v, key, "toggle"), false);
    } else if (kind == "Slider") {
        if (auto* c = go->GetComponent<eng::Slider>()) c->SetValue(Want<float>(v, key, "slider"), false);
    } else if (kind == "Dropdown") {
        if (auto* c = go->GetComponent<eng::Dropdown>()) c->SetValue(Want<int>(v, key, "dropdown"), false);
    } else if (kind == "ColorPicker") {
        if (auto* c = go->GetComponent<ColorPicker>()) c->Color(Want<eng::Color>(v, key, "colour picker"));
    } else if (kind == "Vector") {
        std::vector<float> vals = Components(v);
        if (vals.empty()) throw InvalidCast(std::string("a vector row cannot show ") + DataKey(key));
        SetVecGo(go, vals);
    } else if (kind == "InputField") {
        auto* inp = go->GetComponent<eng::InputField>();
        if (!inp) return;
        if (fromStore) {
            if (std::holds_alternative<int>(v))
                GetValSetInp<int>(inp, key);
            else if (std::holds_alternative<float>(v))
                GetValSetInp<float>(inp, key);
            else if (std::holds_alternative<std::string>(v))
                GetValSetInp<std::string>(inp, key);
        } else if (auto* i = std::get_if<int>(&v)) {
            inp->SetText(std::to_string(*i));
        } else if (auto* f = std::get_if<float>(&v)) {
            inp->SetText(NumberText(*f));
        } else if (auto* s = std::get_if<std::string>(&v)) {
            inp->SetText(*s);
        }
    }
}

void GameSettings::ShowData(Data key, eng::SceneObject* go) {
    std::optional<DataValue> live = LiveValue(key);
    if (!go || !live) return;
    PutIntoControl(key, go, *live, false);
}

void GameSettings::SaveData(Data key, eng::SceneObject* go) {
    std::optional<DataValue> live = LiveValue(key);
    if (!live) return;
    DataValue& v = *live;
    const std::string kind = go ? go->name() : std::string();
    if (kind == "Toggle" && std::holds_alternative<bool>(v)) {
        if (auto* c = go->GetComponent<eng::Toggle>()) v = c->isOn;
    } else if (kind == "Slider" && std::holds_alternative<float>(v)) {
        if (auto* c = go->GetComponent<eng::Slider>()) v = c->value;
    } else if (kind == "Dropdown" && std::holds_alternative<int>(v)) {
        if (auto* c = go->GetComponent<eng::Dropdown>()) v = c->value;
    } else if (kind == "ColorPicker" && std::holds_alternative<eng::Color>(v)) {
        if (auto* c = go->GetComponent<ColorPicker>()) v = c->Color();
    } else if (kind == "InputField") {
        if (auto* inp = go->GetComponent<eng::InputField>()) {
            if (std::holds_alternative<int>(v))
                v = ParseInt(inp->text);
            else if (std::holds_alternative<float>(v))
                v = ParseFloat(inp->text);
            else if (std::holds_alternative<std::string>(v))
                v = inp->text;
        }
    } else if (kind == "Vector") {
        if (auto* p = std::get_if<eng::Vector2>(&v))
            *p = {InpVal(go, 0), InpVal(go, 1)};
        else if (auto* p3 = std::get_if<eng::Vector3>(&v))
            *p3 = {InpVal(go, 0), InpVal(go, 1), InpVal(go, 2)};
        else if (auto* p4 = std::get_if<eng::Vector4>(&v))
            *p4 = {InpVal(go, 0), InpVal(go, 1), InpVal(go, 2), InpVal(go, 3)};
    }
    if (v != *LiveValue(key) && (key == Data::Level || key == Data::Followers || key == Data::Crowd))
        levelTouched_ = true;
    SetLiveValue(key, v);
    ExtensionData::Set(key, v);
}

void GameSettings::ResetData(Data key, eng::SceneObject* go) {
    if (!LiveValue(key)) return;
    const DataValue stored = ExtensionData::Read(key);
    const std::string kind = go ? go->name() : std::string();
    const bool textual = std::holds_alternative<int>(stored) || std::holds_alternative<float>(stored) ||
                         std::holds_alternative<std::string>(stored);
    if (kind == "InputField" && !textual) return;
    if (kind == "Vector" && Components(stored).empty()) return;
    static const std::set<std::string> kinds = {"Toggle",      "Slider", "Dropdown",
                                                "ColorPicker", "Vector", "InputField"};
    if (!kinds.count(kind)) return;
    PutIntoControl(key, go, stored, true);
    if (stored != *LiveValue(key) && (key == Data::Level || key == Data::Followers || key == Data::Crowd))
        levelTouched_ = true;
    SetLiveValue(key, stored);
}

// ------------------------------------------------------------------------------------------ helpers

void GameSettings::SetVecGo(eng::SceneObject* go, const std::vector<float>& vals) {
    if (!go) return;
    for (size_t i = 0; i < vals.size() && int(i) < go->transform().childCount(); ++i)
        if (auto* inp = Child<eng::InputField>(*go, {int(i)})) inp->SetText(NumberText(vals[i]));
}

float GameSettings::InpVal(eng::SceneObject* go, int i) {
    if (!go || i < 0 || i >= go->transform().childCount()) return 0;
    auto* inp = Child<eng::InputField>(*go, {i});
    return inp ? ParseFloat(inp->text) : 0.0f;
}

template <class T>
T GameSettings::GetValSetInp(eng::InputField* inp, Data key) {
    T v = ExtensionData::Get<T>(key);
    if (!inp) return v;
    if constexpr (std::is_same_v<T, std::string>)
        inp->SetText(v);
    else if constexpr (std::is_same_v<T, int>)
        inp->SetText(std::to_string(v));
    else
        inp->SetText(NumberText(v));
    return v;
}

template int GameSettings::GetValSetInp<int>(eng::InputField*, Data);
template float GameSettings::GetValSetInp<float>(eng::InputField*, Data);
template std::string GameSettings::GetValSetInp<std::string>(eng::InputField*, Data);

void GameSettings::Bind(eng::TypeBuilder<GameSettings>& t) {
    t.field("datas", &GameSettings::datas)
        .field("reloadScene", &GameSettings::reloadScene)
        .field("clearLabel", &GameSettings::clearLabel)
        .method("Settings", &GameSettings::Settings)
        .method("Show", &GameSettings::Show)
        .method("Save", &GameSettings::Save)
        .method("Done", &GameSettings::Done)
        .method("Clear", &GameSettings::Clear)
        .method("ClearAsked", &GameSettings::ClearAsked);
}

// The facade's accessor of this service: declared by the spine (game/main/A.h), defined here.
GameSettings& A::GS() {
    return GameSettings::Instance();
}

}  // namespace game
