#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/main/MB.h"
#include "game/ui/Stage.h"

namespace game {

/// The level progress bar: a fill bar with pointers (fill mode) or a row of stage markers between a
/// current-level and a next-level marker (stage mode).
class LevelBar : public MB {
public:
    eng::Ref<eng::Image> bgImg;      ///< background; its width is the pointers' travel
    eng::Ref<eng::Image> bstImg;     ///< fill of the best progress
    eng::Ref<eng::Image> scrImg;     ///< fill of the current progress
    eng::Ref<eng::Image> scrPtrImg;  ///< pointer at the current progress
    eng::Ref<eng::Image> bstPtrImg;  ///< pointer at the best progress
    eng::Ref<eng::Image> nxtLvlImg;  ///< next-level badge, tinted when the bar is full
    eng::Ref<eng::Text> curLvlTxt, nxtLvlTxt, lvlTxt, dataTxt;
    std::string format = "LEVEL (data)";
    bool isStage = false;
    eng::Ref<eng::SceneObject> stgLvlPf;  ///< template of the two end markers (carries a Stage)
    eng::Ref<eng::SceneObject> stgPf;     ///< template of the stage markers (carries a Stage)
    bool isCurNxtLvl = true;
    float dSpc = 95;  ///< UI units between an end marker and the nearest stage marker
    float spc = 80;   ///< UI units between neighbouring stage markers

    /// Shows a level's progress (0..1 each) and, in stage mode, `stage` markers of which
    /// floor(stage × progressScore) are done.
    void Data(int level, float progressScore, float progressBest, const std::string& progressText, int stage);

    static void Bind(eng::TypeBuilder<LevelBar>& t);

private:
    void FillMode(int level, float progressScore, float progressBest, const std::string& progressText);
    void StageMode(int level, float progressScore, int stage);
    Stage* Make(const eng::SceneObject& pf, float x);
};

}  // namespace game
