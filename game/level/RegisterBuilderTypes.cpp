#include "engine/core/Registry.h"
#include "game/level/BuilderTypes.h"
#include "game/level/ForwardHouseSpawner.h"
#include "game/level/MeshGallery.h"
#include "game/level/RoadDir.h"
#include "game/level/RoadSample.h"
#include "game/level/RotType.h"
#include "game/level/SampleCaption.h"
#include "game/level/ScatterSample.h"
#include "game/level/TexLevelSample.h"
#include "game/main/MB.h"
#include "game/toolkit/PrimitiveShape.h"
#include "game/toolkit/RotModel.h"
#include "game/toolkit/Rotator.h"

namespace game {

void RegisterBuilderTypes() {
    auto& r = eng::Registry::Get();
    r.Enum<RotType>({{RotType::Def, "Def"}, {RotType::Rnd, "Rnd"}, {RotType::Rot, "Rot"}});
    r.Enum<RoadDir>({{RoadDir::LD, "LD"},
                     {RoadDir::FD, "FD"},
                     {RoadDir::RD, "RD"},
                     {RoadDir::L, "L"},
                     {RoadDir::F, "F"},
                     {RoadDir::R, "R"},
                     {RoadDir::LU, "LU"},
                     {RoadDir::FU, "FU"},
                     {RoadDir::RU, "RU"}});
    r.Enum<PrimitiveShapeType>({{PrimitiveShapeType::Box, "Box"},
                                {PrimitiveShapeType::Cone, "Cone"},
                                {PrimitiveShapeType::Cylinder, "Cylinder"},
                                {PrimitiveShapeType::UvSphere, "UvSphere"},
                                {PrimitiveShapeType::IcoSphere, "IcoSphere"},
                                {PrimitiveShapeType::Torus, "Torus"}});
    r.Add<ForwardHouseSpawner, MB>("ForwardHouseSpawner");
    r.Add<PrimitiveShape, eng::Behaviour>("PrimitiveShape");
    r.Add<RotModel, eng::Behaviour>("RotModel");
    r.Add<Rotator, eng::Behaviour>("Rotator");
    // The sample gallery (docs/samples.md).
    r.Add<SampleCaption, eng::Behaviour>("SampleCaption");
    r.Add<RoadSample, MB>("RoadSample");
    r.Add<TexLevelSample, MB>("TexLevelSample");
    r.Add<MeshGallery, MB>("MeshGallery");
    r.Add<ScatterSample, MB>("ScatterSample");
}

}  // namespace game
