#pragma once

namespace game {

/// Registers the level builders' and reusable pieces' types: the creation helpers' scenery, the
/// procedural mesh components, the alternate player controllers and the sample gallery's behaviours.
/// Called from RegisterLevelTypes.
void RegisterBuilderTypes();

}  // namespace game
