/*
 * Takes a still picture of the girl for a post. Awake picks the model, gathers the activity's
 * props by name from its hierarchy, chooses the backdrop and camera direction, and renders once
 * into a texture. That texture goes to whichever of a UI image and a mesh renderer the object has.
 * The fields must therefore be set before the object first wakes; later changes do not redraw it.
 */
#include "game/social/PostPhoto.h"

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Snapshot.h"
#include "engine/ui/Image.h"
#include "game/gameplay/Girl.h"

namespace game {

namespace {

// Depth-first search by exact name: a child's whole branch is searched before its next sibling,
// and the first match wins. The root itself is not tested; null means no match.
eng::SceneObject* FindBelow(eng::SceneObject& root, const std::string& name) {
    for (eng::Transform* c : root.transform().children()) {
        if (c->gameObject().name() == name) return &c->gameObject();
        if (eng::SceneObject* found = FindBelow(c->gameObject(), name)) return found;
    }
    return nullptr;
}

struct Backdrop {
    eng::Color top, bottom;
};

// One backdrop per photo index, so that each activity reads at a glance.
Backdrop BackdropOf(int activity) {
    static const Backdrop backdrops[] = {
        {{0.1f, 0.9f, 0.95f, 1}, {0.95f, 0.2f, 0.55f, 1}},   // Tik Tok
        {{1, 0.85f, 0.45f, 1}, {0.9f, 0.45f, 0.2f, 1}},      // Food, Dinner
        {{1, 0.8f, 0.9f, 1}, {0.95f, 0.5f, 0.75f, 1}},       // Make Up
        {{0.55f, 0.8f, 1, 1}, {0.95f, 0.9f, 1, 1}},          // Selfie
        {{0.45f, 0.7f, 1, 1}, {0.95f, 0.85f, 0.6f, 1}},      // Travel
        {{0.85f, 0.95f, 0.8f, 1}, {0.55f, 0.75f, 0.5f, 1}},  // Home Work
        {{0.7f, 0.7f, 0.75f, 1}, {0.45f, 0.45f, 0.5f, 1}},   // Smoke
        {{0.75f, 0.8f, 0.9f, 1}, {0.4f, 0.45f, 0.6f, 1}},    // Work
        {{0.5f, 0.85f, 1, 1}, {0.2f, 0.6f, 0.85f, 1}},       // Bikini
    };
    // The 9 is the number of rows above and must change with them; an index outside the table gets
    // the first backdrop.
    return backdrops[activity >= 0 && activity < 9 ? activity : 0];
}

}  // namespace

// These names must match objects inside the girl's model exactly. Activities 6 and 8, like unknown
// ones, have no props.
std::vector<const char*> PostPhoto::PropsOf(int activity) {
    switch (activity) {
        case 0:
        case 3:
            return {"SelfieStick"};
        case 1:
            return {"Burger"};
        case 2:
            return {"Tiara"};
        case 4:
            return {"Chemodan", "Hat"};
        case 5:
            return {"Book"};
        case 7:
            return {"HandBag"};
        default:
            return {};
    }
}

void PostPhoto::Awake() {
    Girl* girl = eng::FindObjectOfType<Girl>();
    // Leaves before touching the image or renderer, so they keep what they already show.
    if (!girl || model < 0 || model >= int(girl->models.size()) || !girl->models[size_t(model)]) return;
    eng::SceneObject& subject = *girl->models[size_t(model)];
    std::vector<const eng::SceneObject*> props;
    // A prop this model lacks is skipped, and the photo is taken with the rest.
    for (const char* name : PropsOf(activity))
        if (eng::SceneObject* prop = FindBelow(subject, name)) props.push_back(prop);
    eng::SnapshotSettings s;
    s.width = width;
    s.height = height;
    Backdrop b = BackdropOf(activity);
    s.top = b.top;
    s.bottom = b.bottom;
    // From the front, a little to her right and above: her face, the prop and the outfit read.
    s.viewDirection = subject.transform().TransformDirection({-0.35f, -0.25f, -1});
    // The view direction was turned by the model's own rotation, so the picture shows her front
    // whichever way she faces in the scene.
    auto picture = eng::Snapshot::Render(subject, s, props);
    if (auto* img = GetComponent<eng::Image>()) img->SetTexture(picture);
    if (auto* ren = GetComponent<eng::MeshRenderer>()) ren->material().mainTexture = picture;
}

void PostPhoto::Bind(eng::TypeBuilder<PostPhoto>& t) {
    t.field("model", &PostPhoto::model)
        .field("activity", &PostPhoto::activity)
        .field("width", &PostPhoto::width)
        .field("height", &PostPhoto::height);
}

}  // namespace game
