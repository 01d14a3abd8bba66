#include "engine/ui/UiTypes.h"

#include "engine/render/RenderTypes.h"

#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/YieldToWorldLabels.h"

namespace eng {

void RegisterUiTypes() {
    Registry& r = Registry::Get();
    r.Enum<RenderMode>(
        {{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"}, {RenderMode::WorldSpace, "WorldSpace"}});
    r.Enum<ImageType>({{ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"}});
    r.Enum<FillMethod>({{FillMethod::Horizontal, "Horizontal"},
                        {FillMethod::Vertical, "Vertical"},
                        {FillMethod::Radial360, "Radial360"}});
    r.Enum<SliderDirection>({{SliderDirection::LeftToRight, "LeftToRight"},
                             {SliderDirection::RightToLeft, "RightToLeft"},
                             {SliderDirection::BottomToTop, "BottomToTop"},
                             {SliderDirection::TopToBottom, "TopToBottom"}});
    RegisterTextAnchorNames();
    r.Add<RectTransform, Component>("RectTransform");
    r.Add<Canvas, Behaviour>("Canvas");
    r.Add<SafeArea, Behaviour>("SafeArea");
    r.Add<YieldToWorldLabels, Behaviour>("YieldToWorldLabels");
    r.Add<Graphic, Behaviour>("Graphic");
    r.Add<Image, Graphic>("Image");
    r.Add<Text, Graphic>("Text");
    r.Add<Shadow, Behaviour>("Shadow");
    r.Add<Selectable, Behaviour>("Selectable");
    r.Add<Button, Selectable>("Button");
    r.Add<Toggle, Selectable>("Toggle");
    r.Add<Slider, Selectable>("Slider");
    r.Add<Dropdown, Selectable>("Dropdown");
    r.Add<InputField, Selectable>("InputField");
}

}  // namespace eng
