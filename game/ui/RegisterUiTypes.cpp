#include "engine/core/Registry.h"
#include "game/GameTypes.h"
#include "game/ui/BlinkText.h"
#include "game/ui/CanvasController.h"
#include "game/ui/ColorPicker.h"
#include "game/ui/ExceptionHandler.h"
#include "game/ui/FlexibleUI.h"
#include "game/ui/FlexibleUIData.h"
#include "game/ui/FlexibleUIType.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/FpsCounter.h"
#include "game/ui/GameOver.h"
#include "game/ui/GameSettings.h"
#include "game/ui/HudTime.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/LevelStrip.h"
#include "game/ui/NewBest.h"
#include "game/ui/Stage.h"
#include "game/ui/TutorialHand.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIChange.h"

namespace game {

void RegisterUiTypes() {
    auto& r = eng::Registry::Get();
    r.Enum<StageState>(
        {{StageState::None, "None"}, {StageState::Selected, "Selected"}, {StageState::Done, "Done"}});
    r.Add<Singleton<CanvasController>, MB>("Singleton<CanvasController>");
    r.Add<CanvasController, Singleton<CanvasController>>("CanvasController");
    r.Add<UIButton, MB>("UIButton");
    r.Add<Singleton<GameSettings>, MB>("Singleton<GameSettings>");
    r.Add<GameSettings, Singleton<GameSettings>>("GameSettings");
    r.Add<FormatTxt, MB>("FormatTxt");
    r.Add<HudTime, MB>("HudTime");
    r.Add<FpsCounter, MB>("FpsCounter");
    r.Add<Stage, MB>("Stage");
    r.Add<LevelBar, MB>("LevelBar");
    r.Add<GameOver, MB>("GameOver");
    r.Add<NewBest, MB>("NewBest");
    r.Add<LevelCompleted, MB>("LevelCompleted");
    r.Add<LevelStrip, MB>("LevelStrip");
    r.Add<ColorPicker, MB>("ColorPicker");
    r.Add<ExceptionHandler, MB>("ExceptionHandler");
    r.Add<TutorialHand, MB>("TutorialHand");
    r.Add<BlinkText, MB>("BlinkText");
    r.Add<UIChange, MB>("UIChange");
    r.Add<FlexibleUIData, eng::Component>("FlexibleUIData");
    r.Add<FlexibleUI, MB>("FlexibleUI");
    r.Add<FlexibleUIType, FlexibleUI>("FlexibleUIType");
    r.Enum<FlexibleUIType::UIType>({{FlexibleUIType::UIType::Image, "Image"},
                                    {FlexibleUIType::UIType::Text, "Text"},
                                    {FlexibleUIType::UIType::Shadow, "Shadow"},
                                    {FlexibleUIType::UIType::TextColor, "TextColor"},
                                    {FlexibleUIType::UIType::TextFont, "TextFont"}});
}

}  // namespace game
