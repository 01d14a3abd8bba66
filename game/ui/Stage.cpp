/*
 * Turns a state into a marker's look: SetState stores the state, builds the name that shown()
 * returns, tints the image if there is one and scales the whole object.
 */
#include "game/ui/Stage.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace game {

const char* StageStateName(StageState s) {
    switch (s) {
        case StageState::None:
            return "None";
        case StageState::Selected:
            return "Selected";
        case StageState::Done:
            return "Done";
    }
    return "";
}

void Stage::SetState(StageState s) {
    // A marker still in its default None returns here on SetState(None), so shown() stays empty
    // and the image keeps its own colour.
    if (s == state) return;
    state = s;
    shown_ = std::string("Stage") + StageStateName(s);
    if (img)
        img->color = s == StageState::Done ? doneCol : (s == StageState::Selected ? selectedCol : noneCol);
    const float k = s == StageState::Selected ? 1.2f : 1.0f;
    tf().localScale({k, k, 1});
}

void Stage::Bind(eng::TypeBuilder<Stage>& t) {
    t.field("levelTxt", &Stage::levelTxt)
        .field("state", &Stage::state)
        .field("img", &Stage::img)
        .field("noneCol", &Stage::noneCol)
        .field("selectedCol", &Stage::selectedCol)
        .field("doneCol", &Stage::doneCol);
}

}  // namespace game
