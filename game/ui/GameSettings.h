#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/main/Data.h"
#include "game/main/GameState.h"
#include "game/main/SavedKeyData.h"
#include "game/main/Singleton.h"

namespace eng {
class InputField;
class SceneObject;
}  // namespace eng

namespace game {

/// The developer settings panel: pauses the game and shows each listed persisted value in its control
/// (a toggle, slider, text field, dropdown, colour picker or a row of number fields, told apart by the
/// control object's name); Save writes the controls into the game controller's live values and into
/// the store; Clear erases the whole store and puts every row and live value back to its default.
/// The panel is this object's first child. Its buttons are UIButtons of the types Settings, Save,
/// Done and Clear.
///
/// A row's key is tied to the GameController static of the same name (Score, Followers, Level,
/// Diamond, Coin, PlayerName, IsVibration, PlayerSkinIdx, ShiftLerp, Crowd, PlayerCol); a row for
/// another key is reported once when the panel wakes and left out.
class GameSettings : public Singleton<GameSettings> {
public:
    /// The panel's rows, in display order.
    std::vector<SavedKeyData> datas;
    /// Scene loaded when the panel closes before a run has started and a saved or cleared value
    /// changed the level or what it is built from (level, followers, crowd): the menu then shows the
    /// level it will play. Empty: nothing is reloaded.
    std::string reloadScene;
    /// The Clear button's caption: it asks for a second tap before anything is erased.
    eng::Ref<eng::Text> clearLabel;

    void Awake() override;

    /// Opens the panel when it is closed, closes it when it is open.
    void Settings();
    /// Stops game time, shows the panel, enters the Settings state and fills every row from the live
    /// values. Opening an open panel only fills the rows again; without a panel it does nothing.
    void Show();
    /// Writes every row's control value to its live value and to the store (the panel stays open).
    void Save();
    /// Hides the panel and gives back the state and the time scale in force when it was opened.
    void Done();
    /// Erases the whole store (every key, the rows' and all others), then resets every row and live
    /// value to its default.
    void Clear();
    /// The Clear button: the first tap only asks ("TAP AGAIN TO ERASE"), a second tap while the panel
    /// stays open erases (Clear). Closing the panel forgets the first tap.
    void ClearAsked();
    /// True while the panel is shown.
    bool isShown() const;

    /// One row: the control shows the live value. A toggle, slider, dropdown, colour picker or vector
    /// row for a value of another type throws InvalidCast; other controls do nothing.
    void ShowData(Data key, eng::SceneObject* go);
    /// One row: the control's value becomes the live value, which is then stored. A control that does
    /// not carry the key's type stores the unchanged live value.
    void SaveData(Data key, eng::SceneObject* go);
    /// One row: the stored value (after Clear, the default) goes into the control and the live value.
    void ResetData(Data key, eng::SceneObject* go);

    /// Puts vals[i] as decimal text into the input field of child i of go.
    static void SetVecGo(eng::SceneObject* go, const std::vector<float>& vals);
    /// The number typed in the input field of child i of go; text that is not a number gives 0.
    static float InpVal(eng::SceneObject* go, int i);
    /// Reads key from the store as T, puts its text into inp and returns it (T: int, float, text).
    template <class T>
    static T GetValSetInp(eng::InputField* inp, Data key);

    /// The live value tied to key (a GameController static), or nullopt for a key without one.
    static std::optional<DataValue> LiveValue(Data key);
    /// Sets the live value tied to key; false (nothing set) for a key without one or a value of
    /// another type.
    static bool SetLiveValue(Data key, const DataValue& value);
    /// The store's general decimal text of a number, at most seven significant digits ("5", "0.25",
    /// "0.3333333"): what a vector or colour is written with, so the panel shows what the store keeps.
    static std::string NumberText(float v);
    /// Whole-text parses: surrounding blanks allowed, anything else gives 0.
    static int ParseInt(const std::string& s);
    static float ParseFloat(const std::string& s);

    static void Bind(eng::TypeBuilder<GameSettings>& t);

private:
    void PutIntoControl(Data key, eng::SceneObject* go, const DataValue& v, bool fromStore);

    eng::Ref<eng::SceneObject> panelSettings;
    GameState tmpState = GameState::Starting;
    float tmpTimeScale = 1;
    bool levelTouched_ = false;
    bool clearArmed_ = false;
    void Disarm();
};

}  // namespace game
