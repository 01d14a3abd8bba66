/*
 * Forwards each static Physics call to whichever PhysicsWorld is current at that moment, holding
 * no state of its own, and registers the component types under their bases.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {

void RegisterPhysicsTypes() {
    Registry& r = Registry::Get();
    r.Add<Rigidbody, Behaviour>("Rigidbody");
    r.Add<Collider, Behaviour>("Collider");
    r.Add<BoxCollider, Collider>("BoxCollider");
    r.Add<SphereCollider, Collider>("SphereCollider");
    r.Add<CapsuleCollider, Collider>("CapsuleCollider");
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics::gravity(Vector3 g) {
    PhysicsWorld::Get().gravity(g);
}
// The world clears or sets the bit in both layers' masks, so the order of a and b does not matter.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // Layer numbers wrap to their low five bits, so 33 is read as layer 1.
    return !PhysicsWorld::Get().LayersCollide(a, b);
}

// The direction may have any length but zero, and distances are capped at 1e5 units. On a miss hit
// keeps its old contents.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    RaycastHit hit;
    return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

}  // namespace eng
