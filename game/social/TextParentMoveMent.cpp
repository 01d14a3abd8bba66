#include "game/social/TextParentMoveMent.h"

#include <algorithm>

#include "engine/core/ExpectedChildren.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/main/MB.h"
#include "game/social/TextAnimate.h"

namespace game {

void TextParentMoveMent::Awake() {
    // These strings have to follow the two container constants if those change.
    eng::ExpectChildren(*this, {"3", "4"});  // kGainContainer, kLossContainer
}

void TextParentMoveMent::Start() {
    pcc = eng::FindObjectOfType<PlayerCollissionController>();
}

void TextParentMoveMent::Update() {
    // The labels' pulses step every 60th of a second, whatever the frame rate.
    const int ticks = MB::Ticks60(ticks_);
    for (int n = 0; n < ticks; ++n) AnimateHackedLabel();
    MergeLabels();
    for (int n = 0; n < ticks; ++n) AnimateTextFollowers();
}

void TextParentMoveMent::AnimateHackedLabel() {
    eng::SceneObject* label = HackedText.get();
    if (!label) return;
    eng::Transform& t = label->transform();
    if (pcc && pcc->HackerAttack) {
        label->SetActive(true);
        if (!IsHack_ScaleUp) {
            Hack_ScaleValue = std::clamp(Hack_ScaleValue + 0.1f, 1.0f, 1.5f);
            if (Hack_ScaleValue == 1.5f) IsHack_ScaleUp = true;
        }
        if (IsHack_ScaleUp) {
            Hack_ScaleValue = std::clamp(Hack_ScaleValue - 0.1f, 1.0f, 1.5f);
            if (Hack_ScaleValue == 1.0f) {
                eng::Vector3 p = t.localPosition();
                float k = std::clamp(MB::kTick, 0.0f, 1.0f);
                t.localPosition(p + (eng::Vector3{0, 460, 0} - p) * k);
            }
        }
        t.localScale({Hack_ScaleValue, Hack_ScaleValue, Hack_ScaleValue});
    } else {
        t.localPosition({0, 360, 0});
        IsHack_ScaleUp = false;
        label->SetActive(false);
    }
}

// Null when the group has too few children: index 3 needs at least four. Callers test for it.
eng::Transform* TextParentMoveMent::Container(int index) const {
    return transform().childCount() > index ? transform().GetChild(index) : nullptr;
}

// Removes at most one label per side in a frame, so three gains take two frames to become one.
void TextParentMoveMent::MergeLabels() {
    // Labels already marked for destruction this frame are gone for the merge.
    auto live = [](eng::Transform& c) {
        std::vector<eng::Transform*> out;
        for (eng::Transform* t : c.children())
            if (!t->gameObject().destroyPending()) out.push_back(t);
        return out;
    };
    if (eng::Transform* gains = Container(kGainContainer)) {
        auto labels = live(*gains);
        if (labels.size() > 1) {
            MulTiply = labels[1]->gameObject().name() == "*";
            float y = labels[0]->localPosition().y;
            AddingNums += 1;
            // TextAnimate starts its labels at exactly y = -4. If the first is still there, the
            // second goes; once the first has risen, it goes and the second carries on from the
            // bottom.
            eng::Destroy(y == -4 ? labels[1]->gameObject() : labels[0]->gameObject());
        }
    }
    if (eng::Transform* losses = Container(kLossContainer)) {
        auto labels = live(*losses);
        if (labels.size() > 1) {
            float y = labels[0]->localPosition().y;
            Hacker = labels[1]->gameObject().name();
            LosingNums += 1;
            eng::Destroy(y == -4 ? labels[1]->gameObject() : labels[0]->gameObject());
        } else if (labels.size() == 1) {
            // Records the kind of a lone label too, so Hacker is known before a second one
            // arrives.
            Hacker = labels[0]->gameObject().name();
        }
    }
}

void TextParentMoveMent::AnimateTextFollowers() {
    eng::SceneObject* text = TextFollowers.get();
    if (!ChangeScale || !text) return;
    float& v = ChangingTExtScaleValue;
    float scale = text->transform().localScale().x;
    // Up to 1, down to 0.7, and back up to the resting size 1, where the pulse ends (it used to stop
    // at 0.7, leaving the counter shrunk for good).
    if (returning_) {
        v = std::clamp(v + 0.1f, 0.7f, 1.0f);
        if (v >= 1.0f - 1e-4f) {
            v = 1;
            returning_ = false;
            AddScale = false;
            ChangeScale = false;
        }
        text->transform().localScale({v, v, v});
        return;
    }
    if (!AddScale) v = std::clamp(v + 0.1f, 0.7f, 1.0f);
    if (scale == 1.0f) {
        AddScale = true;
        v = std::clamp(v - 0.1f, 0.7f, 1.0f);
    } else if (AddScale) {
        v = std::clamp(v - 0.1f, 0.7f, 1.0f);
    }
    if (scale == 0.7f && AddScale) {
        AddScale = false;
        returning_ = true;
    }
    text->transform().localScale({v, v, v});
}

bool TextParentMoveMent::IsGainKind(const std::string& kind) {
    return kind == "+" || kind == "*";
}

// Returns null for an unknown kind, a missing template or a missing container, and creates nothing
// then.
eng::SceneObject* TextParentMoveMent::AddLabel(const std::string& kind) {
    bool gain = IsGainKind(kind);
    if (!gain && kind != "-" && kind != "/" && kind != "H") return nullptr;
    eng::SceneObject* pf = (gain ? gainLabel : lossLabel).get();
    eng::Transform* container = Container(gain ? kGainContainer : kLossContainer);
    if (!pf || !container) return nullptr;
    eng::SceneObject& label = eng::Instantiate(*pf, container);
    // The name is the label's kind: TextAnimate reads it in Start to pick side and amount, so it
    // has to be set here first.
    label.name(kind);
    // A plain text template still rises, merges and removes itself.
    if (!label.GetComponent<TextAnimate>()) label.AddComponent<TextAnimate>();
    return &label;
}

void TextParentMoveMent::Bind(eng::TypeBuilder<TextParentMoveMent>& t) {
    t.field("TextFollowers", &TextParentMoveMent::TextFollowers)
        .field("HackedText", &TextParentMoveMent::HackedText)
        .field("gainLabel", &TextParentMoveMent::gainLabel)
        .field("lossLabel", &TextParentMoveMent::lossLabel)
        .field("ChangeScale", &TextParentMoveMent::ChangeScale)
        .field("MulTiply", &TextParentMoveMent::MulTiply)
        .field("Divide", &TextParentMoveMent::Divide)
        .field("AddingNums", &TextParentMoveMent::AddingNums)
        .field("LosingNums", &TextParentMoveMent::LosingNums)
        .field("Hacker", &TextParentMoveMent::Hacker)
        .field("Hack_ScaleValue", &TextParentMoveMent::Hack_ScaleValue)
        .method("AnimateTextFollowers", &TextParentMoveMent::AnimateTextFollowers);
}

}  // namespace game
