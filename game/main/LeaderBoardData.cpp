#include "game/main/LeaderBoardData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/render/RichText.h"
#include "game/main/A.h"
#include "game/main/GameController.h"

namespace game {

LeaderBoardData::LeaderBoardData(std::string name_, float score_, float score2_, bool isPlayer_, bool isLive_,
                                 eng::Color col_)
    : name(std::move(name_)),
      score(score_),
      score2(score2_),
      isPlayer(isPlayer_),
      isLive(isLive_),
      col(col_) {}

void LeaderBoardData::Sort(LeaderBoardDatas& datas) {
    // Live records before the others, each part by score, highest first, equal ones keeping their order:
    // one stable insertion sort on that order. Boards are a handful of rows sorted every frame, so it
    // sorts in place without the buffers a merge sort would take.
    auto before = [](const LeaderBoardData* a, const LeaderBoardData* b) {
        const bool liveA = a && a->isLive, liveB = b && b->isLive;
        if (liveA != liveB) return liveA;
        return (a ? a->score : 0) > (b ? b->score : 0);
    };
    for (size_t i = 1; i < datas.size(); ++i) {
        std::shared_ptr<LeaderBoardData> d = std::move(datas[i]);
        size_t j = i;
        for (; j > 0 && before(d.get(), datas[j - 1].get()); --j) datas[j] = std::move(datas[j - 1]);
        datas[j] = std::move(d);
    }
}

int LeaderBoardData::PlayerIdx(const LeaderBoardDatas& datas) {
    for (size_t i = 0; i < datas.size(); ++i)
        if (datas[i] && datas[i]->isPlayer) return int(i);
    return -1;
}

namespace {

void ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

}  // namespace

std::string LeaderBoardData::Format(std::string_view format, int place) const {
    std::string s(format);
    // Filled in this order: a name that itself holds a later placeholder gets it filled too.
    // The format is the designer's rich text; the name, typed by a player, is shown as typed.
    ReplaceAll(s, "(name)", eng::RichText::Escape(name));
    ReplaceAll(s, "(score)", ScoreText(score));
    ReplaceAll(s, "(score2)", ScoreText(score2));
    ReplaceAll(s, "(place)", std::to_string(place));
    return s;
}

std::string LeaderBoardData::ScoreText(float score) {
    if (score == 0) return "0";  // also -0
    if (!std::isfinite(score)) return score != score ? "NaN" : score > 0 ? "Infinity" : "-Infinity";
    // The fewest decimals that read back as the same float (the web's library has no float to_chars).
    char buf[64];
    for (int decimals = 0; decimals <= 45; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, double(score));
        if (std::strtof(buf, nullptr) == score) break;
    }
    return buf;
}

}  // namespace game

namespace eng {

void FieldCodec<std::shared_ptr<game::LeaderBoardData>>::Read(std::shared_ptr<game::LeaderBoardData>& v,
                                                              const nlohmann::json& j, FieldReader& r) {
    if (!j.is_object())
        throw FieldError(
            "expected a record { \"name\", \"score\", \"score2\", \"isPlayer\", "
            "\"isLive\", \"col\" }");
    auto d = std::make_shared<game::LeaderBoardData>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        try {
            if (key == "name")
                FieldCodec<std::string>::Read(d->name, *it, r);
            else if (key == "score")
                FieldCodec<float>::Read(d->score, *it, r);
            else if (key == "score2")
                FieldCodec<float>::Read(d->score2, *it, r);
            else if (key == "isPlayer")
                FieldCodec<bool>::Read(d->isPlayer, *it, r);
            else if (key == "isLive")
                FieldCodec<bool>::Read(d->isLive, *it, r);
            else if (key == "col")
                FieldCodec<Color>::Read(d->col, *it, r);
            else
                throw FieldError("unknown key; a record has name, score, score2, isPlayer, isLive, col");
        } catch (const FieldError& e) {
            throw FieldError(key + ": " + e.what());
        }
    }
    v = std::move(d);
}

void FieldCodec<std::shared_ptr<game::LeaderBoardData>>::Write(
    const std::shared_ptr<game::LeaderBoardData>& v, nlohmann::json& out) {
    if (!v) {
        out = nullptr;
        return;
    }
    out = {{"name", v->name},         {"score", v->score},   {"score2", v->score2},
           {"isPlayer", v->isPlayer}, {"isLive", v->isLive}, {"col", codec::ToJson(v->col)}};
}

}  // namespace eng
