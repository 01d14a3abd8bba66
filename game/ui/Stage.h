#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/main/MB.h"
#include "game/ui/StageState.h"

namespace game {

/// One marker of the level bar. A change of state shows the state's look: the marker image takes the
/// state's colour and grows a little while Selected.
class Stage : public MB {
public:
    eng::Ref<eng::Text> levelTxt;  ///< optional level number shown on the marker
    StageState state = StageState::None;
    eng::Ref<eng::Image> img;  ///< the marker image tinted by state
    eng::Color noneCol{1, 1, 1, 0.45f};
    eng::Color selectedCol{1, 0.85f, 0.2f, 1};
    eng::Color doneCol{0.3f, 0.85f, 0.4f, 1};

    /// Stores a new state and shows it ("Stage" + state name); the same state again does nothing.
    void SetState(StageState s);
    /// The look last shown ("StageDone"), "" before the first change.
    const std::string& shown() const { return shown_; }

    static void Bind(eng::TypeBuilder<Stage>& t);

private:
    std::string shown_;
};

}  // namespace game
