#include "game/rivals/Character.h"

#include <cctype>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/RichText.h"
#include "engine/render/TextMesh.h"
#include "game/extensions/ExtensionSceneObject.h"
#include "game/main/A.h"
#include "game/main/GameController.h"
#include "game/main/LeaderBoardData.h"
#include "game/rivals/BotSpawner.h"
#include "game/rivals/Follow.h"
#include "game/rivals/HWP.h"
#include "game/rivals/HWPManager.h"

namespace game {

namespace {

// FollowPointerOff is not included, so for that style CreateName stops after the HUD entry.
bool HasFloatingName(FollowType t) {
    return t == FollowType::Follow || t == FollowType::FollowPointer;
}

}  // namespace

// The record is copied deeply, so a score written to a copy does not reach the template's record;
// a null record stays null.
Character::Character(const Character& o)
    : MB(o), data(o.data ? std::make_shared<LeaderBoardData>(*o.data) : nullptr) {
    // The tag belongs to the original: a copy finds its own HUD entry and makes its own floating name.
}

void Character::Init() {
    tf().SetParent(&A::BS().tf());
}

std::string Character::TagName() const {
    std::string s = data ? data->name : std::string();
    if (A::GC().isNameUppercase)
        for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    // The name is drawn in rich texts (the HUD label, the floating name): shown as typed, tags and all.
    return eng::RichText::Escape(s);
}

void Character::CreateName(std::shared_ptr<LeaderBoardData> lbd) {
    // Stored before the style check, so the record is in place even when the style is None.
    data = std::move(lbd);
    const FollowType type = A::FollowType();
    if (type == FollowType::None) return;
    hwp = go().GetComponent<HWP>();
    if (hwp) {
        // Sizes scale with the screen: a width of 1000 gives a unit of 60, so font size 60 and a
        // text offset of -96. They are worked out again on each call.
        const float unit = 0.06f * float(eng::Screen::width());
        HWPInfo& info = *hwp->info;
        info.arrow.size = unit;
        if (HWPManager* manager = HWPManager::instance()) {
            manager->TextStyle.fontSize = int(std::lround(unit));
            manager->TextStyle.contentOffset = {0, -1.6f * unit};
        }
        info.text = TagName();
        info.color = data ? data->col : eng::Color::white();
        info.character = this;
    }
    if (!HasFloatingName(type)) return;
    if (!followTmp) {
        eng::SceneObject* pf = eng::Resources::Load("Main/FollowName");
        if (!pf) return;
        // The name goes under the game controller and not under the character, so it does not turn
        // with it; Follow copies the position alone.
        eng::SceneObject& name =
            eng::Instantiate(*pf, tf().position(), pf->transform().rotation(), &A::GC().tf());
        if (Follow* f = name.GetComponent<Follow>()) f->followTf = &tf();
        if (name.transform().childCount() > 0) followTmp = Child<eng::TextMesh>(name, {0});
    }
    if (followTmp) {
        followTmp->text = TagName();
        followTmp->color = data ? data->col : eng::Color::white();
    }
}

// Empties the tag but keeps its objects, so that a later CreateName can fill them again.
void Character::RemoveName() {
    const FollowType type = A::FollowType();
    if (type == FollowType::None) return;
    // A character without a HUD entry has nothing to clear there.
    if (hwp) {
        hwp->info->text = "";
        hwp->info->arrow.size = 0;
    }
    if (HasFloatingName(type) && followTmp) followTmp->text = "";
}

void Character::AddScore(eng::Vector3 pos, int dScore, float time) {
    if (pos == eng::Vector3{0, 0, 0}) pos = tf().position();
    eng::SceneObject* pf = eng::Resources::Load("Main/AddScore");
    if (!pf) return;
    eng::SceneObject& o = eng::Instantiate(*pf, pos, pf->transform().rotation(), &A::GC().tf());
    // Scheduled before the text is looked up, so the popup goes away even when the template has no
    // child to write to.
    eng::Destroy(o, time);
    if (o.transform().childCount() == 0) return;
    if (auto* txt = Child<eng::TextMesh>(o, {0})) txt->text = "+" + std::to_string(dScore);
}

void Character::UpdatePlace(int) {}
void Character::UpdateColor(eng::Color) {}

void Character::Bind(eng::TypeBuilder<Character>& t) {
    t.field("data", &Character::data);
}

// LeaderBoardData's functions over the scene's contestants: the record is the spine's (game/main), the
// characters that carry it are defined here, so these are too and the spine includes nothing of the rivals.
LeaderBoardDatas LeaderBoardData::GetDatas() {
    LeaderBoardDatas datas;
    GetDatas(datas);
    return datas;
}

void LeaderBoardData::GetDatas(LeaderBoardDatas& out) {
    out.clear();
    for (const eng::Ref<Character>& c : A::Characters())
        if (c && c->data) out.push_back(c->data);
}

void LeaderBoardData::SetDatas() {
    // A copy: CreateName never changes the list, but a character's set-up may reach the spawner.
    const std::vector<eng::Ref<Character>> characters = A::Characters();
    const int n = int(characters.size());
    const std::vector<std::string> names = Draw(A::Names(), n);
    std::vector<eng::Color> cols = Draw(A::GC().botCols, n);
    // A scene that clears the colour list still gets visible rows.
    cols.resize(size_t(n), eng::Color::white());
    for (int i = 0; i < n; ++i) {
        Character* c = characters[size_t(i)].get();
        if (!c) continue;
        if (c->data && c->data->isPlayer) {
            SetPlayerData("");
            continue;
        }
        c->CreateName(
            std::make_shared<LeaderBoardData>(names[size_t(i)], 0.0f, 0.0f, false, true, cols[size_t(i)]));
    }
}

void LeaderBoardData::RemoveNames() {
    for (const eng::Ref<Character>& c : A::Characters())
        if (c) c->RemoveName();
}

}  // namespace game
