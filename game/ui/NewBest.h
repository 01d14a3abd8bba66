#pragma once
#include "engine/core/Ref.h"
#include "game/main/MB.h"
#include "game/ui/FormatTxt.h"

namespace game {

/// The new-best-score panel.
class NewBest : public MB {
public:
    eng::Ref<FormatTxt> score;

    /// Shows the new best score; the level is not shown.
    void Data(float score, int level);

    static void Bind(eng::TypeBuilder<NewBest>& t);
};

}  // namespace game
