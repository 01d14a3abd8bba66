#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/main/MB.h"

namespace game {

/// A number shown through a template: the token "(data)" in `format` stands for it (appended when the
/// format has no token). Numbers use the general decimal form (120, 0.5, 12.25).
class FormatTxt : public MB {
public:
    eng::Ref<eng::Text> txt;
    std::string format = "(data)";

    /// Shows data through the format.
    void Data(float data);

    static void Bind(eng::TypeBuilder<FormatTxt>& t);
};

}  // namespace game
