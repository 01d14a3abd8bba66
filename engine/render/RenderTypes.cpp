#include "engine/render/RenderTypes.h"

#include "engine/core/Registry.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WorldLabel.h"

namespace eng {

// Kept apart from the component registration so that the alignment names can be registered on
// their own.
void RegisterTextAnchorNames() {
    Registry& r = Registry::Get();
    // The strings are the names scene files use, and are independent of the C++ names: a new or
    // renamed enumerator needs its entry here changed by hand.
    r.Enum<TextAnchor>({{TextAnchor::UpperLeft, "UpperLeft"},
                        {TextAnchor::UpperCenter, "UpperCenter"},
                        {TextAnchor::UpperRight, "UpperRight"},
                        {TextAnchor::MiddleLeft, "MiddleLeft"},
                        {TextAnchor::MiddleCenter, "MiddleCenter"},
                        {TextAnchor::MiddleRight, "MiddleRight"},
                        {TextAnchor::LowerLeft, "LowerLeft"},
                        {TextAnchor::LowerCenter, "LowerCenter"},
                        {TextAnchor::LowerRight, "LowerRight"}});
}

void RegisterRenderTypes() {
    Registry& r = Registry::Get();
    r.Enum<BlendMode>({{BlendMode::Opaque, "Opaque"},
                       {BlendMode::Cutout, "Cutout"},
                       {BlendMode::Fade, "Fade"},
                       {BlendMode::Transparent, "Transparent"},
                       {BlendMode::Additive, "Additive"}});
    r.Enum<CameraClearFlags>({{CameraClearFlags::Skybox, "Skybox"},
                              {CameraClearFlags::SolidColor, "SolidColor"},
                              {CameraClearFlags::DepthOnly, "DepthOnly"},
                              {CameraClearFlags::Nothing, "Nothing"}});
    RegisterTextAnchorNames();
    r.Add<MeshFilter, Component>("MeshFilter");
    r.Add<MeshRenderer, Behaviour>("MeshRenderer");
    r.Add<Camera, Behaviour>("Camera");
    r.Add<Light, Behaviour>("Light");
    r.Add<RenderEnvironment, Behaviour>("RenderEnvironment");
    r.Add<BlobShadow, Behaviour>("BlobShadow");
    r.Add<TextMesh, Behaviour>("TextMesh");
    r.Add<WorldLabel, Behaviour>("WorldLabel");
}

}  // namespace eng
