#pragma once

namespace game {

/// Registers the level builders' and reusable pieces' types: the creation helpers' scenery, the
/// procedural mesh components and the sample gallery's behaviours. Called from RegisterLevelTypes. (The
/// alternate player controllers and their gizmo are gameplay's: RegisterGameplayTypes.)
void RegisterBuilderTypes();

}  // namespace game
