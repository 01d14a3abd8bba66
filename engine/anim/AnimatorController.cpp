/*
 * Turns an animator's JSON description into a linked set of parameters, states and transitions,
 * and keeps the registry that makes state behaviours by name. Load resolves the path, looks in the
 * cache, and otherwise reads the file and hands the document to Parse. Parse works in dependency
 * order: parameters, states, default state, then transitions, whose names are turned into indexes
 * into the lists already built. The first fault throws, and Load turns that into a log line and a
 * null result. Behaviours must be registered before a controller that names them is parsed.
 */
#include "engine/anim/AnimatorController.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"

namespace eng {

namespace {

// Keyed by the full file path. A null value is a real entry: it records a load that failed.
std::unordered_map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

// A static inside a function is built on first use, so Register works even when it is called while
// other globals are still being initialised.
std::unordered_map<std::string, StateMachineBehaviour::Factory>& Factories() {
    static std::unordered_map<std::string, StateMachineBehaviour::Factory> f;
    return f;
}

// Joins file, place and problem, as in "walk.json: /states/0/name: expected a name". It never
// returns, which lets callers go on as if the tested value were good.
[[noreturn]] void Fail(const std::string& path, const std::string& where, const std::string& what) {
    throw SceneFileError(path + ": " + where + ": " + what);
}

// The type test is passed in as a pointer to a json member such as is_string. contains must come
// first, because operator[] on a const object has no defined result for an absent key. The
// returned reference points into the document and is valid only as long as that is.
const nlohmann::json& Require(const nlohmann::json& o, const char* key, const std::string& path,
                              const std::string& where, bool (nlohmann::json::*is)() const noexcept,
                              const char* expected) {
    if (!o.contains(key) || !(o[key].*is)())
        Fail(path, where + "/" + key, std::string("expected ") + expected);
    return o[key];
}

}  // namespace

// Registering a name again replaces the earlier factory.
void StateMachineBehaviour::Register(const std::string& name, Factory factory) {
    Factories()[name] = std::move(factory);
}

// An unknown name gives nullptr rather than an error; Parse relies on this to check names.
std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

// Linear search for the first match. Parse refuses duplicate names, so in a parsed controller the
// match is the only one. The index is what transitions and defaultState_ store, so the order of
// states_ must not change after parsing.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return int(i);
    return -1;
}

// Throws at the first fault, so a caller gets either a complete controller or none. The path is
// used for messages and kept in path_; nothing is read from it here.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const nlohmann::json& doc,
                                                              const std::string& path) {
    auto c = std::make_shared<AnimatorController>();
    c->path_ = path;
    if (!doc.is_object()) Fail(path, "/", "expected an object with \"states\"");
    using J = nlohmann::json;

    if (doc.contains("parameters")) {
        const J& ps = doc["parameters"];
        if (!ps.is_array()) Fail(path, "/parameters", "expected a list");
        for (size_t i = 0; i < ps.size(); ++i) {
            std::string where = "/parameters/" + std::to_string(i);
            if (!ps[i].is_object()) Fail(path, where, "expected {\"name\", \"type\"}");
            Parameter p;
            p.name = Require(ps[i], "name", path, where, &J::is_string, "a name").get<std::string>();
            std::string type =
                Require(ps[i], "type", path, where, &J::is_string, "a type").get<std::string>();
            if (type == "int")
                p.type = ParamType::Int;
            else if (type == "float")
                p.type = ParamType::Float;
            else if (type == "bool")
                p.type = ParamType::Bool;
            else if (type == "trigger")
                p.type = ParamType::Trigger;
            else
                Fail(path, where + "/type", "expected \"int\", \"float\", \"bool\" or \"trigger\"");
            // Values of every type are held as one float, with true as 1 and false as 0. Without a
            // "default" the value stays 0.
            if (ps[i].contains("default")) {
                const J& d = ps[i]["default"];
                if (d.is_boolean())
                    p.defaultValue = d.get<bool>() ? 1.0f : 0.0f;
                else if (d.is_number())
                    p.defaultValue = d.get<float>();
                else
                    Fail(path, where + "/default", "expected a number or true/false");
            }
            // Tested before the push, so the search sees only earlier parameters and not this one.
            if (c->FindParameter(p.name) >= 0)
                Fail(path, where + "/name", "parameter \"" + p.name + "\" twice");
            c->parameters_.push_back(p);
        }
    }

    const J& states = Require(doc, "states", path, "", &J::is_array, "a list of states");
    // defaultState_ starts at 0, which is a valid index only if there is at least one state.
    if (states.empty()) Fail(path, "/states", "expected at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        std::string where = "/states/" + std::to_string(i);
        if (!states[i].is_object()) Fail(path, where, "expected {\"name\", \"clip\"}");
        const J& sj = states[i];
        State s;
        s.name = Require(sj, "name", path, where, &J::is_string, "a name").get<std::string>();
        if (c->FindState(s.name) >= 0) Fail(path, where + "/name", "state \"" + s.name + "\" twice");
        // The clip is optional; a state without one keeps a null clip and stands for the rest
        // pose.
        if (sj.contains("clip")) {
            s.clipPath = Require(sj, "clip", path, where, &J::is_string, "a clip path").get<std::string>();
            s.clip = AnimationClip::Load(s.clipPath);
        }
        // The clip's own loop flag is the default and "loop" in the state overrides it. A state
        // with no clip loops unless told otherwise.
        s.loop = s.clip ? s.clip->loop() : true;
        if (sj.contains("loop"))
            s.loop = Require(sj, "loop", path, where, &J::is_boolean, "true or false").get<bool>();
        if (sj.contains("speed"))
            s.speed = Require(sj, "speed", path, where, &J::is_number, "a number").get<float>();
        if (sj.contains("behaviours")) {
            const J& bs = Require(sj, "behaviours", path, where, &J::is_array, "a list of names");
            for (size_t b = 0; b < bs.size(); ++b) {
                if (!bs[b].is_string())
                    Fail(path, where + "/behaviours/" + std::to_string(b), "expected a name");
                std::string name = bs[b].get<std::string>();
                // Makes an instance only to learn whether the name is known, and drops it at once.
                // The state keeps just the name, since the controller is shared and holds no
                // running behaviours.
                if (!StateMachineBehaviour::Create(name))
                    Fail(path, where + "/behaviours/" + std::to_string(b),
                         "no state behaviour is registered as \"" + name + "\"");
                s.behaviours.push_back(name);
            }
        }
        c->states_.push_back(std::move(s));
    }

    if (doc.contains("defaultState")) {
        const J& d = doc["defaultState"];
        // A value that is not a string is mapped to -1 too, so both mistakes end in the same
        // message. Without the key, the first state is the default.
        c->defaultState_ = d.is_string() ? c->FindState(d.get<std::string>()) : -1;
        if (c->defaultState_ < 0) Fail(path, "/defaultState", "expected the name of a state");
    }

    if (doc.contains("transitions")) {
        const J& ts = doc["transitions"];
        if (!ts.is_array()) Fail(path, "/transitions", "expected a list");
        for (size_t i = 0; i < ts.size(); ++i) {
            std::string where = "/transitions/" + std::to_string(i);
            if (!ts[i].is_object()) Fail(path, where, "expected {\"from\", \"to\", \"when\"}");
            const J& tj = ts[i];
            Transition t;
            std::string from =
                Require(tj, "from", path, where, &J::is_string, "a state name or \"Any\"").get<std::string>();
            // -1 means any source here but "not found" from FindState, so the next line has to
            // look at the text again to tell them apart. A state that is itself named "Any" cannot
            // be picked as a source.
            t.from = from == "Any" ? -1 : c->FindState(from);
            if (from != "Any" && t.from < 0) Fail(path, where + "/from", "no state \"" + from + "\"");
            std::string to = Require(tj, "to", path, where, &J::is_string, "a state name").get<std::string>();
            t.to = c->FindState(to);
            if (t.to < 0) Fail(path, where + "/to", "no state \"" + to + "\"");
            if (tj.contains("when")) {
                const J& ws = Require(tj, "when", path, where, &J::is_array, "a list of conditions");
                for (size_t k = 0; k < ws.size(); ++k) {
                    std::string at = where + "/when/" + std::to_string(k);
                    const J& w = ws[k];
                    // The order of the tests matters: the size is known to be 1 or 3 before w[0]
                    // is touched, so an empty list is refused without reading past its end.
                    if (!w.is_array() || (w.size() != 1 && w.size() != 3) || !w[0].is_string())
                        Fail(path, at, "expected [\"Trigger\"] or [\"Param\", \"==\", value]");
                    Condition cond;
                    cond.parameter = c->FindParameter(w[0].get<std::string>());
                    if (cond.parameter < 0)
                        Fail(path, at, "no parameter \"" + w[0].get<std::string>() + "\"");
                    ParamType type = c->parameters_[size_t(cond.parameter)].type;
                    // One element, as in ["Jump"], asks whether a trigger or bool is set; numbers
                    // need an explicit comparison.
                    if (w.size() == 1) {
                        if (type != ParamType::Trigger && type != ParamType::Bool)
                            Fail(path, at, "a lone name needs a trigger or bool parameter");
                        cond.op = Op::IsSet;
                    } else {
                        std::string op = w[1].is_string() ? w[1].get<std::string>() : "";
                        // IsSet doubles as the mark for an unrecognised operator, since it cannot
                        // be written in the three-element form.
                        cond.op = op == "=="   ? Op::Equals
                                  : op == "!=" ? Op::NotEquals
                                  : op == ">"  ? Op::Greater
                                  : op == "<"  ? Op::Less
                                               : Op::IsSet;
                        if (cond.op == Op::IsSet)
                            Fail(path, at + "/1", "expected \"==\", \"!=\", \">\" or \"<\"");
                        // Converted the same way as parameter defaults, so ["Grounded", "==",
                        // true] compares the parameter with 1.
                        if (w[2].is_boolean())
                            cond.value = w[2].get<bool>() ? 1.0f : 0.0f;
                        else if (w[2].is_number())
                            cond.value = w[2].get<float>();
                        else
                            Fail(path, at + "/2", "expected a number or true/false");
                        if (type == ParamType::Trigger)
                            Fail(path, at, "a trigger is tested by its name alone");
                    }
                    t.conditions.push_back(cond);
                }
            }
            // An exit time can stand beside conditions or replace them.
            if (tj.contains("exitTime")) {
                t.hasExitTime = true;
                t.exitTime =
                    Require(tj, "exitTime", path, where, &J::is_number, "a normalised time").get<float>();
            }
            // An empty "when" list counts as no conditions. exitTime is still at its default of 1
            // here, because a given one would have set the flag.
            if (t.conditions.empty() && !t.hasExitTime)
                t.hasExitTime = true;  // "when done": at the clip's end
            if (tj.contains("duration"))
                t.duration = Require(tj, "duration", path, where, &J::is_number, "seconds").get<float>();
            if (tj.contains("canTransitionToSelf"))
                t.canTransitionToSelf =
                    Require(tj, "canTransitionToSelf", path, where, &J::is_boolean, "true or false")
                        .get<bool>();
            c->transitions_.push_back(std::move(t));
        }
    }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    std::string full = Resources::PathOf("anims/" + path + ".json");
    auto& cache = Cache();
    // Tests for the key, not for a non-null value, so a broken file is read and logged once and
    // then gives nullptr until ClearCache.
    if (auto it = cache.find(full); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> c;
    // Covers both reading and parsing; on a throw c stays null and is cached like any other
    // result.
    try {
        c = Parse(SceneFile::ReadFile(full), full);
    } catch (const std::exception& e) {
        Log::Error(std::string("animator controller not loaded: ") + e.what());
    }
    cache[full] = c;
    return c;
}

// Drops only the cache's own references. Controllers still held elsewhere live on, and the next
// Load of a path reads its file again.
void AnimatorController::ClearCache() {
    Cache().clear();
}

}  // namespace eng
