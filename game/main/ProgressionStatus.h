#pragma once

namespace game {

/// Progression status of an analytics event (the spine reports a level's start and its end; the
/// platform's Analytics records them).
enum class ProgressionStatus { Start, Complete, Fail };

}  // namespace game
