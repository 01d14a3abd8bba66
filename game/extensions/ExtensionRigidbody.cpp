/*
 * Collects six switches into one bit mask and writes it once, replacing earlier constraints:
 * position X and Z alone give 2 | 8 = 10.
 */
#include "game/extensions/ExtensionRigidbody.h"

void Constraints(eng::Rigidbody& a, bool isFrzPosX, bool isFrzPosY, bool isFrzPosZ, bool isFrzRotX,
                 bool isFrzRotY, bool isFrzRotZ) {
    int flags = eng::kFreezeNone;
    if (isFrzPosX) flags |= eng::kFreezePositionX;
    if (isFrzPosY) flags |= eng::kFreezePositionY;
    if (isFrzPosZ) flags |= eng::kFreezePositionZ;
    if (isFrzRotX) flags |= eng::kFreezeRotationX;
    if (isFrzRotY) flags |= eng::kFreezeRotationY;
    if (isFrzRotZ) flags |= eng::kFreezeRotationZ;
    a.constraints(flags);
}
