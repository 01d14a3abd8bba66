/*
 * Shows level progress in one of two ways, chosen by isStage on each Data call. FillMode writes
 * into parts that are already wired: texts, fill amounts and pointers. StageMode instead destroys
 * the Stage children of the previous call, builds a new row from templates and sets each marker's
 * state from the progress. Both skip parts that are not set.
 */
#include "game/ui/LevelBar.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/main/A.h"
#include "game/main/GameController.h"

namespace game {

namespace {

// Returns null for an unset reference and also for an object inactive in the hierarchy, so callers
// leave hidden parts untouched.
template <class T>
T* Live(const eng::Ref<T>& r) {
    T* t = r.get();
    return t && t->gameObject().activeInHierarchy() ? t : nullptr;
}

// UI objects move by anchored position, others by local position with y and z kept.
void SetX(eng::Component& c, float x) {
    if (auto* rt = c.GetComponent<eng::RectTransform>()) {
        rt->anchoredPosition.x = x;
    } else {
        eng::Vector3 p = c.transform().localPosition();
        c.transform().localPosition({x, p.y, p.z});
    }
}

float Width(eng::Component& c) {
    auto* rt = c.GetComponent<eng::RectTransform>();
    return rt ? rt->sizeDelta.x : 0;
}

}  // namespace

void LevelBar::Data(int level, float progressScore, float progressBest, const std::string& progressText,
                    int stage) {
    if (isStage)
        StageMode(level, progressScore, stage);
    else
        FillMode(level, progressScore, progressBest, progressText);
}

void LevelBar::FillMode(int level, float progressScore, float progressBest, const std::string& progressText) {
    if (auto* t = Live(curLvlTxt)) t->text = std::to_string(level);
    if (auto* t = Live(nxtLvlTxt)) t->text = std::to_string(GameController::NextLevel(level));
    if (auto* t = Live(lvlTxt)) t->text = A::Format(format, {"(data)", std::to_string(level)});
    if (auto* t = Live(dataTxt)) t->text = progressText;
    if (auto* i = Live(bstImg)) i->fillAmount = progressBest;
    if (auto* i = Live(scrImg)) i->fillAmount = progressScore;
    if (auto* bg = Live(bgImg)) {
        const float w = Width(*bg);
        // Progress 0.5 maps to x = 0, and 0.75 on a width of 400 gives (0.75 - 0.5) * 400 = 100.
        if (auto* p = Live(scrPtrImg)) SetX(*p, (progressScore - 0.5f) * w);
        if (auto* p = Live(bstPtrImg)) SetX(*p, (progressBest - 0.5f) * w);
    }
    // Counts progress just short of 1 as full; the next level's badge then takes the fill's
    // colour.
    if (progressScore >= 0.999f)
        if (auto* badge = Live(nxtLvlImg))
            if (auto* fill = Live(scrImg)) badge->color = fill->color;
}

Stage* LevelBar::Make(const eng::SceneObject& pf, float x) {
    eng::SceneObject& o = eng::Instantiate(pf, tf().position(), eng::Quaternion::identity(), &tf());
    Stage* s = o.GetComponent<Stage>();
    if (s) SetX(*s, x);
    return s;
}

void LevelBar::StageMode(int level, float progressScore, int stage) {
    // Children without a Stage component stay.
    for (eng::Transform* child : tf().children())
        if (child->gameObject().GetComponent<Stage>()) eng::Destroy(child->gameObject());

    // Centres the row on x = 0: 3 stages with spc 100 stand at -100, 0 and 100. With dSpc 50 the
    // two level markers stand at -150 and 150.
    const float x0 = (1.0f - float(stage)) * 0.5f * spc;
    Stage* cur = nullptr;
    Stage* nxt = nullptr;
    if (isCurNxtLvl && stgLvlPf) {
        cur = Make(*stgLvlPf, x0 - dSpc);
        if (cur) cur->SetState(StageState::Done);
        nxt = Make(*stgLvlPf, x0 + spc * float(stage - 1) + dSpc);
    } else if (!isCurNxtLvl) {
        if (auto* t = Live(lvlTxt)) t->text = A::Format(format, {"(data)", std::to_string(level)});
    }
    std::vector<Stage*> markers;
    // Null entries are kept, so that an index in markers is also the stage's index.
    if (stgPf)
        for (int i = 0; i < stage; ++i) markers.push_back(Make(*stgPf, x0 + spc * float(i)));

    if (cur && cur->levelTxt) cur->levelTxt->text = std::to_string(level);
    if (nxt && nxt->levelTxt) nxt->levelTxt->text = std::to_string(GameController::NextLevel(level));

    // Truncated to whole stages: 3 stages at progress 0.5 give 1, so marker 0 is Done, 1 is
    // Selected and 2 is None. At progress 1 all three are Done, and so is the next-level marker.
    const int reached = int(float(stage) * progressScore);
    if (cur) cur->SetState(StageState::Done);
    for (int i = 0; i < int(markers.size()); ++i)
        if (markers[size_t(i)])
            markers[size_t(i)]->SetState(i < reached    ? StageState::Done
                                         : i == reached ? StageState::Selected
                                                        : StageState::None);
    if (nxt) nxt->SetState(reached < stage ? StageState::None : StageState::Done);
}

void LevelBar::Bind(eng::TypeBuilder<LevelBar>& t) {
    t.field("bgImg", &LevelBar::bgImg)
        .field("bstImg", &LevelBar::bstImg)
        .field("scrImg", &LevelBar::scrImg)
        .field("scrPtrImg", &LevelBar::scrPtrImg)
        .field("bstPtrImg", &LevelBar::bstPtrImg)
        .field("nxtLvlImg", &LevelBar::nxtLvlImg)
        .field("curLvlTxt", &LevelBar::curLvlTxt)
        .field("nxtLvlTxt", &LevelBar::nxtLvlTxt)
        .field("lvlTxt", &LevelBar::lvlTxt)
        .field("dataTxt", &LevelBar::dataTxt)
        .field("format", &LevelBar::format)
        .field("isStage", &LevelBar::isStage)
        .field("stgLvlPf", &LevelBar::stgLvlPf)
        .field("stgPf", &LevelBar::stgPf)
        .field("isCurNxtLvl", &LevelBar::isCurNxtLvl)
        .field("dSpc", &LevelBar::dSpc)
        .field("spc", &LevelBar::spc);
}

}  // namespace game
