#pragma once
#include "game/main/MB.h"

namespace game {

/// For scenes that show the name tags (the rivals sample): steps the game controller's followType
/// through every style, every `period` seconds of real time (0: only when Next is called), rebuilding
/// each contestant's tag from its record, and names the current style at the top of the screen.
class FollowTypeCycler : public MB {
public:
    float period = 4;

    void Update() override;
    void OnGUI() override;
    /// The next style: every tag is cleared under the old one and built again under the new one.
    void Next();

    static void Bind(eng::TypeBuilder<FollowTypeCycler>& t);

private:
    float elapsed_ = 0;
};

}  // namespace game
