#pragma once

namespace eng {

/// Registers the renderer's component types (MeshFilter, MeshRenderer, Camera, Light,
/// RenderEnvironment, BlobShadow, TextMesh) and their enums. Needs RegisterCoreTypes() first.
void RegisterRenderTypes();
/// Names of the text alignments for scene files (texts and text meshes share them).
void RegisterTextAnchorNames();

}  // namespace eng
