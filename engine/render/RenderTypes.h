#pragma once

namespace eng {

/// Registers the renderer's component types (MeshFilter, MeshRenderer, Camera, Light,
/// RenderEnvironment, BlobShadow, TextMesh) and their enums. Needs RegisterCoreTypes() first.
void RegisterRenderTypes();

}  // namespace eng
