#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// The caption of a sample scene: a title, a line telling what to try, and a status line that the
/// sample's own behaviour sets (what was built, or why it could not be), drawn at the screen's top in a
/// size that stays readable on a phone.
class SampleCaption : public eng::Behaviour {
public:
    std::string title;
    std::string hint;
    /// Set in code by the sample; shown under the hint.
    std::string status;

    void OnGUI() override;

    /// The caption of the scene (the first one), or nullptr.
    static SampleCaption* Find();
    /// Sets the scene's caption status when it has a caption.
    static void SetStatus(const std::string& status);

    static void Bind(eng::TypeBuilder<SampleCaption>& t);
};

}  // namespace game
