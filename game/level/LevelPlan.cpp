#include "game/level/LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"

namespace game {

namespace {

// ---- Reading: every fault is a SceneFileError "file: at /json/path: what was expected" ----------------

struct NoReferences : eng::FieldReader {
    void ResolveLater(const std::string&, std::function<void(eng::SceneObject*, std::string_view)>) override {
        throw eng::FieldError("a level plan holds no references");
    }
    eng::SceneObject* LoadTemplate(const std::string&) override {
        throw eng::FieldError("a level plan holds no templates");
    }
};

class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& at, const std::string& what) const {
        throw eng::SceneFileError(file_ + ": at " + (at.empty() ? "/" : at) + ": " + what);
    }

    // Reads a plain value through the scene files' own codecs, so the messages are theirs.
    template <class T>
    T Value(const nlohmann::json& j, const std::string& at) const {
        T v{};
        NoReferences refs;
        try {
            eng::FieldCodec<T>::Read(v, j, refs);
        } catch (const eng::FieldError& e) {
            Fail(at, e.what());
        }
        return v;
    }
    int Int(const nlohmann::json& j, const std::string& at, int lo, int hi) const {
        if (!j.is_number_integer()) Fail(at, "expected a whole number, got " + Describe(j));
        // An unsigned value beyond 64 signed bits is out of every range here.
        const bool fits = !j.is_number_unsigned() || j.get<uint64_t>() <= uint64_t(INT64_MAX);
        const int64_t v = fits ? j.get<int64_t>() : INT64_MAX;
        if (v < lo || v > hi)
            Fail(at, "expected " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " + j.dump());
        return int(v);
    }
    float Number(const nlohmann::json& j, const std::string& at, float lo, float hi) const {
        float v = Value<float>(j, at);
        if (!(v >= lo && v <= hi))
            Fail(at, "expected " + Short(lo) + " to " + Short(hi) + ", got " + j.dump());
        return v;
    }
    const nlohmann::json& Object(const nlohmann::json& j, const std::string& at) const {
        if (!j.is_object()) Fail(at, "expected an object, got " + Describe(j));
        return j;
    }
    const nlohmann::json& Array(const nlohmann::json& j, const std::string& at) const {
        if (!j.is_array()) Fail(at, "expected a list, got " + Describe(j));
        return j;
    }

    // Walks an object's keys; a key without a handler is refused with the known keys. The handlers are
    // the caller's lambdas, called during the walk (references to them, not copies).
    using Handlers = std::vector<
        std::pair<const char*, eng::FunctionRef<void(const nlohmann::json&, const std::string&)>>>;
    void Keys(const nlohmann::json& j, const std::string& at, const Handlers& handlers) const {
        Object(j, at);
        for (auto it = j.begin(); it != j.end(); ++it) {
            auto h = std::find_if(handlers.begin(), handlers.end(),
                                  [&](const auto& p) { return it.key() == p.first; });
            if (h == handlers.end()) {
                std::string known;
                for (const auto& p : handlers) known += std::string(known.empty() ? "" : ", ") + p.first;
                Fail(at + "/" + it.key(), "unknown key (known: " + known + ")");
            }
            h->second(it.value(), at + "/" + it.key());
        }
    }

    static std::string Describe(const nlohmann::json& j) {
        return j.is_number() ? "the number " + j.dump() : std::string(j.type_name());
    }
    static std::string Short(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

private:
    std::string file_;
};

// The gate-pair templates a plan may name, in the spawner's order (tilePfs 5..9).
const std::vector<std::string>& GatePairNames() {
    static const std::vector<std::string> names = {"GateGroup", "GateGroup 1", "GateGroup 2", "GateGroup 3",
                                                   "GateGroup 4"};
    return names;
}
constexpr int kFirstGatePair = 5;
const char* const kRowNames[] = {"a", "b", "c", "d", "e"};

// A list of z positions: [z, ...] as written, or {"count": n, "from": z, "every": dz}.
std::vector<float> ReadSpots(const Reader& r, const nlohmann::json& j, const std::string& at) {
    std::vector<float> out;
    if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
            out.push_back(r.Number(j[i], at + "/" + std::to_string(i), 0, 100000));
        for (size_t i = 1; i < out.size(); ++i)
            if (out[i] <= out[i - 1])
                r.Fail(at + "/" + std::to_string(i), "positions must grow along the track");
        return out;
    }
    int count = 0;
    float from = 30, every = 30;
    r.Keys(
        j, at,
        {{"count", [&](const nlohmann::json& v, const std::string& p) { count = r.Int(v, p, 0, 500); }},
         {"from", [&](const nlohmann::json& v, const std::string& p) { from = r.Number(v, p, 0, 100000); }},
         {"every",
          [&](const nlohmann::json& v, const std::string& p) { every = r.Number(v, p, 1, 100000); }}});
    for (int i = 0; i < count; ++i) out.push_back(from + every * float(i));
    return out;
}

std::vector<int> ReadNames(const Reader& r, const nlohmann::json& j, const std::string& at,
                           const std::vector<std::string>& names, int offset) {
    r.Array(j, at);
    if (j.empty()) r.Fail(at, "expected at least one name");
    std::vector<int> out;
    for (size_t i = 0; i < j.size(); ++i) {
        std::string p = at + "/" + std::to_string(i);
        if (!j[i].is_string()) r.Fail(p, "expected a name, got " + Reader::Describe(j[i]));
        auto it = std::find(names.begin(), names.end(), j[i].get<std::string>());
        if (it == names.end()) {
            std::string known;
            for (const auto& n : names) known += std::string(known.empty() ? "" : ", ") + "\"" + n + "\"";
            r.Fail(p, "unknown name \"" + j[i].get<std::string>() + "\" (known: " + known + ")");
        }
        out.push_back(int(it - names.begin()) + offset);
    }
    return out;
}

LevelTheme ReadTheme(const Reader& r, const std::string& name, const nlohmann::json& j,
                     const std::string& at) {
    LevelTheme t;
    t.name = name;
    auto colour = [&](eng::Color LevelTheme::*field) {
        return [&r, &t, field](const nlohmann::json& v, const std::string& p) {
            t.*field = r.Value<eng::Color>(v, p);
        };
    };
    r.Keys(j, at,
           {{"road", colour(&LevelTheme::road)},
            {"edge", colour(&LevelTheme::edge)},
            {"stripe", colour(&LevelTheme::stripe)},
            {"under", colour(&LevelTheme::under)},
            {"narrow", colour(&LevelTheme::narrow)},
            {"skyTop", colour(&LevelTheme::skyTop)},
            {"skyHorizon", colour(&LevelTheme::skyHorizon)},
            {"fog", colour(&LevelTheme::fog)},
            {"ambient", colour(&LevelTheme::ambient)},
            {"sea", colour(&LevelTheme::sea)}});
    return t;
}

// The checks that make a written level playable: everything on the track, nothing that blocks on a
// narrow strip, a time limit that a runner can meet.
void CheckLevel(const Reader& r, const Level& l, const std::string& at, const LevelRamp& ramp) {
    const float length = l.Length();
    for (size_t i = 0; i < l.narrowAfter.size(); ++i) {
        int n = l.narrowAfter[i];
        if (n < 1 || n >= l.tiles)
            r.Fail(at + "/narrowAfter/" + std::to_string(i),
                   "a narrow strip goes between two tiles (1 to tiles - 1), got " + std::to_string(n));
        if (i > 0 && n < l.narrowAfter[i - 1])
            r.Fail(at + "/narrowAfter/" + std::to_string(i), "strips must be listed along the track");
    }
    struct Kind {
        const char* key;
        const std::vector<float>* zs;
        bool blocks;  // stands in the way on a strip
    };
    const Kind kinds[] = {{"gates", &l.gates, true},
                          {"ice", &l.ice, false},
                          {"zones", &l.zones, false},
                          {"hackers", &l.hackers, true},
                          {"goodGroups", &l.goodGroups, false},
                          {"mixedGroups", &l.mixedGroups, true},
                          {"clothes", &l.clothes, false},
                          {"travel", &l.travel, false},
                          {"makeUp", &l.makeUp, false}};
    for (const Kind& k : kinds) {
        for (size_t i = 0; i < k.zs->size(); ++i) {
            float z = (*k.zs)[i];
            std::string p = at + "/" + k.key + "/" + std::to_string(i);
            if (z > length - 10)
                r.Fail(p, "z = " + Reader::Short(z) + " lies past the track's end (" + Reader::Short(length) +
                              ") less 10");
            if (!k.blocks) continue;
            for (size_t s = 0; s < l.narrowAfter.size(); ++s) {
                auto [a, b] = l.NarrowSpan(s);
                if (z > a - 3 && z < b + 3)
                    r.Fail(p, "z = " + Reader::Short(z) + " stands on the narrow strip from " +
                                  Reader::Short(a) + " to " + Reader::Short(b));
            }
        }
    }
    if (l.timeLimit < ramp.MinTime(l))
        r.Fail(at + "/timeLimit", Reader::Short(l.timeLimit) + " s is too short for this level (at least " +
                                      Reader::Short(std::ceil(ramp.MinTime(l))) + " s for " +
                                      Reader::Short(length) + " units, its gates, hackers, ice and zones)");
}

Level ReadLevel(const Reader& r, const nlohmann::json& j, const std::string& at,
                const std::vector<Level>& before, const std::vector<LevelTheme>& themes,
                const LevelRamp& ramp) {
    Level l;
    r.Object(j, at);
    if (j.contains("like")) {
        int n = r.Int(j["like"], at + "/like", 1, std::max(1, int(before.size())));
        if (before.empty()) r.Fail(at + "/like", "the first level has no level before it to be like");
        l = before[size_t(n - 1)];
        l.note.clear();
        l.boss = false;
    }
    auto spots = [&](std::vector<float> Level::*field) {
        return
            [&r, &l, field](const nlohmann::json& v, const std::string& p) { l.*field = ReadSpots(r, v, p); };
    };
    r.Keys(
        j, at,
        {{"like", [](const nlohmann::json&, const std::string&) {}},
         {"name",
          [&](const nlohmann::json& v, const std::string& p) { l.name = r.Value<std::string>(v, p); }},
         {"note",
          [&](const nlohmann::json& v, const std::string& p) { l.note = r.Value<std::string>(v, p); }},
         {"tiles", [&](const nlohmann::json& v, const std::string& p) { l.tiles = r.Int(v, p, 2, 60); }},
         {"narrowAfter",
          [&](const nlohmann::json& v, const std::string& p) {
              r.Array(v, p);
              l.narrowAfter.clear();
              for (size_t i = 0; i < v.size(); ++i)
                  l.narrowAfter.push_back(r.Int(v[i], p + "/" + std::to_string(i), 1, 59));
          }},
         {"gates", spots(&Level::gates)},
         {"gatePairs",
          [&](const nlohmann::json& v, const std::string& p) {
              l.gatePairs = ReadNames(r, v, p, GatePairNames(), kFirstGatePair);
          }},
         {"ice", spots(&Level::ice)},
         {"zones", spots(&Level::zones)},
         {"hackers", spots(&Level::hackers)},
         {"walkers",
          [&](const nlohmann::json& v, const std::string& p) { l.walkers = r.Number(v, p, 0, 1); }},
         {"hackerRows",
          [&](const nlohmann::json& v, const std::string& p) {
              l.hackerRows =
                  ReadNames(r, v, p, std::vector<std::string>(std::begin(kRowNames), std::end(kRowNames)), 0);
          }},
         {"goodGroups", spots(&Level::goodGroups)},
         {"mixedGroups", spots(&Level::mixedGroups)},
         {"clothes", spots(&Level::clothes)},
         {"outfits",
          [&](const nlohmann::json& v, const std::string& p) {
              r.Array(v, p);
              if (v.empty()) r.Fail(p, "expected at least one outfit");
              l.outfits.clear();
              for (size_t i = 0; i < v.size(); ++i)
                  l.outfits.push_back(r.Int(v[i], p + "/" + std::to_string(i), 0, 4));
          }},
         {"travel", spots(&Level::travel)},
         {"makeUp", spots(&Level::makeUp)},
         {"crowds", [&](const nlohmann::json& v, const std::string& p) { l.crowds = r.Value<bool>(v, p); }},
         {"timeLimit",
          [&](const nlohmann::json& v, const std::string& p) { l.timeLimit = r.Number(v, p, 1, 3600); }},
         {"theme",
          [&](const nlohmann::json& v, const std::string& p) {
              l.theme = r.Value<std::string>(v, p);
              if (std::none_of(themes.begin(), themes.end(),
                               [&](const LevelTheme& t) { return t.name == l.theme; }))
                  r.Fail(p, "no theme named \"" + l.theme + "\" in \"themes\"");
          }},
         {"boss", [&](const nlohmann::json& v, const std::string& p) { l.boss = r.Value<bool>(v, p); }}});
    CheckLevel(r, l, at, ramp);
    return l;
}

LevelRamp ReadRamp(const Reader& r, const nlohmann::json& j, const std::string& at) {
    LevelRamp a;
    r.Keys(
        j, at,
        {{"tilesEvery",
          [&](const nlohmann::json& v, const std::string& p) { a.tilesEvery = r.Int(v, p, 1, 100); }},
         {"maxExtraTiles",
          [&](const nlohmann::json& v, const std::string& p) { a.maxExtraTiles = r.Int(v, p, 0, 40); }},
         {"walkersStep",
          [&](const nlohmann::json& v, const std::string& p) { a.walkersStep = r.Number(v, p, 0, 1); }},
         {"maxWalkers",
          [&](const nlohmann::json& v, const std::string& p) { a.maxWalkers = r.Number(v, p, 0, 1); }},
         {"bossEvery",
          [&](const nlohmann::json& v, const std::string& p) { a.bossEvery = r.Int(v, p, 2, 1000); }},
         {"secondsPerUnit", [&](const nlohmann::json& v,
                                const std::string& p) { a.secondsPerUnit = r.Number(v, p, 0.05f, 10); }},
         {"secondsPerGate",
          [&](const nlohmann::json& v, const std::string& p) { a.secondsPerGate = r.Number(v, p, 0, 60); }},
         {"secondsPerHacker",
          [&](const nlohmann::json& v, const std::string& p) { a.secondsPerHacker = r.Number(v, p, 0, 60); }},
         {"secondsPerPatch",
          [&](const nlohmann::json& v, const std::string& p) { a.secondsPerPatch = r.Number(v, p, 0, 60); }},
         {"slackStep",
          [&](const nlohmann::json& v, const std::string& p) { a.slackStep = r.Number(v, p, 0, 1); }},
         {"minSlack",
          [&](const nlohmann::json& v, const std::string& p) { a.minSlack = r.Number(v, p, 0, 1); }}});
    return a;
}

// Carries a list of positions on over the track added past the plan, at its own spacing, keeping clear
// of the narrow strips when it stands in the way.
void Extend(std::vector<float>& zs, float end, const Level& l, bool blocks) {
    if (zs.empty()) return;
    float every = zs.size() > 1 ? (zs.back() - zs.front()) / float(zs.size() - 1) : 60;
    every = std::max(every, 8.0f);
    for (float z = zs.back() + every; z <= end; z += every) {
        bool onStrip = false;
        for (size_t s = 0; s < l.narrowAfter.size() && blocks; ++s) {
            auto [a, b] = l.NarrowSpan(s);
            onStrip = onStrip || (z > a - 3 && z < b + 3);
        }
        if (!onStrip) zs.push_back(z);
    }
}

}  // namespace

LevelPlan LevelPlan::Load() {
    const std::string file = eng::Resources::PathOf(kPath);
    return Parse(eng::SceneFile::ReadFile(file), file);
}

LevelPlan LevelPlan::Parse(const nlohmann::json& doc, const std::string& file) {
    Reader r(file);
    LevelPlan plan;
    r.Object(doc, "");
    if (!doc.contains("levels")) r.Fail("", "a level plan needs \"levels\"");
    // Looks and the ramp first: the levels name the looks, and their time limits are checked against
    // the ramp's floor.
    if (doc.contains("themes")) {
        const nlohmann::json& themes = r.Object(doc["themes"], "/themes");
        if (themes.empty()) r.Fail("/themes", "expected at least one theme");
        plan.themes.clear();
        for (auto it = themes.begin(); it != themes.end(); ++it)
            plan.themes.push_back(ReadTheme(r, it.key(), it.value(), "/themes/" + it.key()));
    }
    if (doc.contains("after")) plan.after = ReadRamp(r, doc["after"], "/after");
    const nlohmann::json& levels = r.Array(doc["levels"], "/levels");
    if (levels.empty()) r.Fail("/levels", "expected at least one level");
    plan.levels.clear();
    for (size_t i = 0; i < levels.size(); ++i)
        plan.levels.push_back(
            ReadLevel(r, levels[i], "/levels/" + std::to_string(i), plan.levels, plan.themes, plan.after));
    r.Keys(doc, "",
           {{"themes", [](const nlohmann::json&, const std::string&) {}},
            {"after", [](const nlohmann::json&, const std::string&) {}},
            {"levels", [](const nlohmann::json&, const std::string&) {}}});
    return plan;
}

bool LevelPlan::IsRampBoss(int level) const {
    return level > int(levels.size()) && level % after.bossEvery == 0 &&
           std::any_of(levels.begin(), levels.end(), [](const Level& l) { return l.boss; });
}

Level LevelPlan::For(int level, int recordIdx) const {
    const int written = int(levels.size());
    if (level >= 1 && level <= written) return levels[size_t(level - 1)];
    const int past = std::max(1, level - written);
    Level l = levels[size_t(std::clamp(recordIdx, 0, written - 1))];
    if (IsRampBoss(level)) {
        std::vector<const Level*> bosses;
        for (const Level& b : levels)
            if (b.boss) bosses.push_back(&b);
        l = *bosses[size_t(level / after.bossEvery - 1) % bosses.size()];
    }
    const float oldLength = l.Length();
    l.tiles += std::min(after.maxExtraTiles, (past + after.tilesEvery - 1) / after.tilesEvery);
    const float length = l.Length();
    Extend(l.gates, length - 40, l, true);
    Extend(l.hackers, length - 20, l, true);
    Extend(l.mixedGroups, length - 25, l, true);
    for (std::vector<float>* zs : {&l.ice, &l.zones, &l.goodGroups, &l.clothes, &l.travel, &l.makeUp})
        Extend(*zs, length - 25, l, false);
    l.walkers = std::max(l.walkers, std::min(after.maxWalkers, l.walkers + after.walkersStep * float(past)));
    // The limit follows the length, and its slack over the floor shrinks a little each level.
    const float floor = after.MinTime(l);
    const float scaled = l.timeLimit * length / oldLength;
    const float slack =
        std::max(0.0f, scaled - floor) * std::max(after.minSlack, 1 - after.slackStep * float(past));
    l.timeLimit = std::round(floor + slack);
    l.note.clear();
    return l;
}

const LevelTheme& LevelPlan::Theme(const std::string& name) const {
    for (const LevelTheme& t : themes)
        if (t.name == name) return t;
    return themes.front();
}

std::vector<std::pair<std::string, int>> LevelPlan::Hazards(const Level& l) {
    return {{"ice", int(l.ice.size())},
            {"zones", int(l.zones.size())},
            {"narrow", int(l.narrowAfter.size())},
            {"hackers", int(l.hackers.size())},
            {"mixedGroups", int(l.mixedGroups.size())}};
}

std::vector<std::string> LevelPlan::Kinds(const Level& l) {
    std::vector<std::string> kinds;
    auto add = [&](bool has, const char* what) {
        if (has) kinds.push_back(what);
    };
    add(!l.ice.empty(), "ice");
    add(!l.zones.empty(), "sticky zones");
    add(l.narrowAfter.size() > 1, "more narrow strips");
    add(!l.hackers.empty() && l.walkers < 1, "hacker rows");
    add(!l.hackers.empty() && l.walkers > 0, "hackers on patrol");
    add(!l.goodGroups.empty(), "likes to collect");
    add(!l.mixedGroups.empty(), "bad likes");
    add(!l.clothes.empty(), "outfits");
    add(!l.travel.empty() || !l.makeUp.empty(), "gifts");
    return kinds;
}

std::string LevelPlan::Brings(int level, int recordIdx) const {
    const Level l = For(level, recordIdx);
    if (!l.note.empty()) return l.note;
    std::vector<std::string> parts, seen;
    // What the written levels before this one have shown the player.
    for (int n = 1; n < level && n <= int(levels.size()); ++n)
        for (const std::string& k : Kinds(levels[size_t(n - 1)])) seen.push_back(k);
    if (l.boss || IsRampBoss(level)) parts.push_back("boss level");
    for (const std::string& k : Kinds(l))
        if (std::find(seen.begin(), seen.end(), k) == seen.end()) parts.push_back("new: " + k);
    if (level > 1 && level - 1 <= int(levels.size())) {
        const Level& prev = levels[size_t(level - 2)];
        if (l.theme != prev.theme) parts.push_back("new look");
        if (l.timeLimit < prev.timeLimit * 0.9f) parts.push_back("less time");
    }
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

namespace {

// The first thing a level brings, short ("new: ice" gives "ice"), for the strip.
std::string Short(const std::string& brings) {
    std::string first = brings.substr(0, std::min(brings.find(", "), brings.find(" (")));
    if (first.rfind("new: ", 0) == 0) first = first.substr(5);
    return first;
}

}  // namespace

std::string LevelPlan::MenuLines(int level, int recordIdx, int ahead) const {
    const Level l = For(level, recordIdx);
    std::string out = "LEVEL " + std::to_string(level) + "  " + l.name;
    const std::string brings = Brings(level, recordIdx);
    if (!brings.empty()) out += "\n" + brings;
    std::string strip;
    for (int n = level + 1; n <= level + ahead; ++n) {
        // Past the plan the record is drawn when the level starts; the strip names what is known.
        std::string what = Short(Brings(n, 0));
        if (what.empty() && n <= int(levels.size())) what = levels[size_t(n - 1)].name;
        strip += (strip.empty() ? "next: " : "  |  ") + std::to_string(n) + (what.empty() ? "" : " " + what);
    }
    return strip.empty() ? out : out + "\n" + strip;
}

std::string LevelPlan::NextLine(int level) const {
    // One line on a phone: a boss by its name, else the first thing the level brings, else its name.
    const int next = level + 1;
    const Level l = For(next, 0);
    const std::string brings = Brings(next, 0);
    std::string what = brings.substr(0, std::min(brings.find(", "), brings.find(" (")));
    if (l.boss || IsRampBoss(next) || what.empty()) what = next <= int(levels.size()) ? l.name : what;
    return "Next: level " + std::to_string(next) + (what.empty() ? "" : ", " + what);
}

}  // namespace game
