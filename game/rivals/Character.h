#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/main/LeaderBoardData.h"
#include "game/main/MB.h"

namespace eng {
class TextMesh;
}

namespace game {

class HWP;

/// Base of every contestant (the player and the rival bots): its leaderboard record and its name tag,
/// whose form the game controller's followType picks: an entry in the waypoint HUD when the character
/// carries an HWP, and in the Follow and FollowPointer styles also a floating name that follows it.
class Character : public MB {
public:
    /// The contestant's record; the one a template carries says by isPlayer which character is the
    /// player. A copied character gets its own copy of the record.
    std::shared_ptr<LeaderBoardData> data = std::make_shared<LeaderBoardData>();
    /// The waypoint-HUD component, found by CreateName.
    eng::Ref<HWP> hwp;
    /// The floating name's text, when one was made.
    eng::Ref<eng::TextMesh> followTmp;

    Character() = default;
    Character(const Character& o);
    Character& operator=(const Character&) = delete;

    /// Makes the character a child of the bot spawner.
    void Init();
    /// Takes the record and builds the name tag for the current followType. A second call takes the new
    /// record and reuses the floating name made by the first.
    void CreateName(std::shared_ptr<LeaderBoardData> lbd);
    /// Empties the name tag: the HUD entry's text and arrow size, and the floating name's text.
    void RemoveName();
    /// Shows "+dScore" at pos (the character when pos is the origin) for `time` seconds, from the
    /// "Main/AddScore" template under the game controller.
    void AddScore(eng::Vector3 pos, int dScore, float time);
    /// No effect (kept for boards that would follow the contestant's place).
    void UpdatePlace(int place);
    /// No effect.
    void UpdateColor(eng::Color col);

    /// The record's name as tags show it (upper case when the game controller asks for it), escaped
    /// for the rich texts it is drawn in: a name holding markup shows the markup as typed.
    std::string TagName() const;
    /// The count the boards rank this contestant by as it plays (the player's running followers), or
    /// nullptr when its score grows at its own rate (a bot: ContestantScore draws the rate).
    virtual const int* LiveCount() const { return nullptr; }

    static void Bind(eng::TypeBuilder<Character>& t);
};

}  // namespace game
