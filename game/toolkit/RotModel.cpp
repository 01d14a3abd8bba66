/*
 * Builds a lathe mesh on demand from the bound fields, so a changed field shows only after
 * UpdateMesh runs again.
 */
#include "game/toolkit/RotModel.h"

#include "engine/core/Registry.h"
#include "game/toolkit/Msh.h"
#include "game/toolkit/TfCodec.h"

void RotModel::UpdateMesh() {
    // mesh_ starts null, so Init must precede the dereference below.
    Msh::Init(mesh_, gameObject());
    Msh::RotModel(*mesh_, isFill, isDisUv, n, points, t);
}

void RotModel::Bind(eng::TypeBuilder<RotModel>& b) {
    b.field("isFill", &RotModel::isFill)
        .field("isDisUv", &RotModel::isDisUv)
        .field("n", &RotModel::n)
        .field("points", &RotModel::points)
        .field("t", &RotModel::t)
        .method("UpdateMesh", &RotModel::UpdateMesh);
}
