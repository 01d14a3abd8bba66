#include "engine/core/SceneFile.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Layers.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace eng {

namespace {

using nlohmann::json;

// Line and column of a byte offset, both counted from 1; the column counts bytes, not characters.
// In "ab\ncd", offset 4 is the d and gives 2:2. An offset past the end stops at the end of the
// text.
std::string LineColumn(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return std::to_string(line) + ":" + std::to_string(col);
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

// Offset of the first bracket that opens a level deeper than `limit`, skipping strings and comments
// as the parser does (only asked once the parser has stopped there).
size_t OpeningPast(const std::string& text, int limit) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            // Stops on the closing quote. A backslash skips the character after it, so an escaped
            // quote does not end the string and brackets inside it are not counted.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[[" returns offset 2, the bracket that opens the third level.
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// nlohmann's own document builder (its parser is iterative), refusing nesting past a limit so that
// nothing done later with the document (copies, comparisons, the loader) recurses too deep, and
// keeping where a parse error happened.
class NestingLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<json>;
    // The false turns off the base builder's exceptions: errors come back as a false result from
    // the parse, and the members here tell Parse which kind it was.
    NestingLimitedBuilder(json& out, int limit) : Base(out, false), limit_(limit) {}

    bool start_object(std::size_t n) { return Enter() && Base::start_object(n); }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool start_array(std::size_t n) { return Enter() && Base::start_array(n); }
    bool end_array() {
        --depth_;
        return Base::end_array();
    }
    // The parser's position counts the characters read, so it is one past the offset of the last
    // one. For "{]" it is 2, giving offset 1 and column 2. For "[1e999]" it is 6 after the number;
    // taking off the 5 characters of the token gives offset 1, where the number starts.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
        // A syntax error is placed at the character that broke it; a number out of range at its start.
        if constexpr (std::is_same_v<Exception, nlohmann::detail::parse_error>)
            errorAt_ = position ? position - 1 : 0;
        else
            errorAt_ = position - std::min(position, token.size());
        error_ = ex.what();
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    size_t errorAt() const { return errorAt_; }
    // nlohmann's message without its "[json.exception...] " and "parse error at ...: " prefixes.
    std::string reason() const {
        std::string what = error_.substr(std::min(error_.size(), error_.find("] ") + 2));
        if (what.rfind("parse error", 0) == 0 && what.find(": ") != std::string::npos)
            what = what.substr(what.find(": ") + 2);
        return what;
    }

private:
    // Runs before the base builder sees the new array or object, so nothing deeper than the limit
    // is added to the document. Returning false makes the parser stop, and the flag tells this
    // stop from a syntax error.
    bool Enter() {
        if (++depth_ <= limit_) return true;
        tooDeep_ = true;
        return false;
    }
    int limit_;
    int depth_ = 0;
    bool tooDeep_ = false;
    size_t errorAt_ = 0;
    std::string error_;
};

// A place in the file being built: a chain of steps kept on the stack while the tree is walked, spelled
// out only when an error names it, so deep and wide trees never copy their paths.
struct At {
    // Points at a step held by a caller further up the stack, so a step must not outlive the call
    // that made it. The same goes for key, which views text owned by the document or a literal.
    const At* parent = nullptr;
    std::string_view key;  // an object key, unless this step is an array index
    size_t index = 0;
    bool isIndex = false;

    At Key(std::string_view k) const { return {this, k, 0, false}; }
    At Index(size_t i) const { return {this, {}, i, true}; }
    std::string Text() const {
        std::vector<const At*> steps;
        // The top step has no parent and is left out, so it spells an empty path. The steps are
        // gathered from the innermost outwards and printed in reverse, for example "/objects/0/p".
        for (const At* a = this; a && a->parent; a = a->parent) steps.push_back(a);
        std::string s;
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            s += "/" + ((*it)->isIndex ? std::to_string((*it)->index) : std::string((*it)->key));
        return s;
    }
};

// The JSON location of a value inside doc, found by walking the document: only error messages need it.
std::string PathTo(const json& doc, const json* target) {
    struct Visit {
        const json* value;
        size_t parent;
        std::string step;
    };
    // A breadth-first list that also serves as the queue: each entry remembers the index of its
    // parent, and the path is rebuilt by following those indices back to entry 0, the document.
    // The target is matched by address, so it has to be a value inside doc; an equal copy would
    // not be found.
    std::vector<Visit> seen{{&doc, 0, ""}};
    for (size_t i = 0; i < seen.size(); ++i) {
        const json& v = *seen[i].value;
        if (&v == target) {
            std::string path;
            for (size_t k = i; k != 0; k = seen[k].parent) path.insert(0, "/" + seen[k].step);
            return path;
        }
        if (v.is_object())
            for (auto it = v.begin(); it != v.end(); ++it) seen.push_back({&*it, i, it.key()});
        else if (v.is_array())
            for (size_t k = 0; k < v.size(); ++k) seen.push_back({&v[k], i, std::to_string(k)});
    }
    return "?";
}

// Builds one file's object trees and resolves the references inside it.
class Loader final : public FieldReader {
public:
    Loader(World& world, std::string file, const json& doc)
        : world_(world), file_(std::move(file)), doc_(doc) {}

    // Ends every call by throwing, which is why callers go on without an else or a return. The
    // message reads like "file: at /objects/0/p: expected an array of 3 numbers", and an empty
    // place is shown as "/".
    [[noreturn]] void Fail(const std::string& at, const std::string& what) const {
        throw SceneFileError(file_ + ": at " + (at.empty() ? "/" : at) + ": " + what);
    }
    [[noreturn]] void Fail(const At& at, const std::string& what) const { Fail(at.Text(), what); }

    SceneObject& BuildNode(const json& node, const At& at, int depth) {
        if (!node.is_object()) Fail(at, "expected an object node, got " + std::string(node.type_name()));
        if (depth > SceneFile::kMaxObjectDepth)
            Fail(at, "objects nested deeper than " + std::to_string(SceneFile::kMaxObjectDepth) + " levels");
        static const std::vector<std::string> kKeys = {"name",     "tag",      "layer",    "active",
                                                       "p",        "e",        "s",        "components",
                                                       "children", "template", "overrides"};
        for (auto it = node.begin(); it != node.end(); ++it)
            if (std::find(kKeys.begin(), kKeys.end(), it.key()) == kKeys.end())
                Fail(at.Key(it.key()), "unknown key (expected one of: " + Join(kKeys) + ")");

        SceneObject* obj;
        bool fromTemplate = node.contains("template");
        if (fromTemplate) {
            const json& t = node["template"];
            At tat = at.Key("template");
            if (!t.is_string()) Fail(tat, "expected a template resource path");
            SceneObject* proto = LoadTemplateAt(t.get<std::string>(), [&tat] { return tat.Text(); });
            CountObjects(TreeSize(*proto), tat);  // before the copy is made
            obj = &world_.CloneDormant(*proto);
        } else {
            CountObjects(1, at);
            obj =
                &world_.CreateDormant(node.contains("name") ? Text(node["name"], at.Key("name")) : "Object");
        }
        created_.push_back(obj);
        ApplyValues(*obj, node, at, fromTemplate);
        if (node.contains("children")) {
            const json& children = node["children"];
            At cat = at.Key("children");
            if (!children.is_array()) Fail(cat, "expected an array of nodes");
            for (size_t i = 0; i < children.size(); ++i) {
                SceneObject& child = BuildNode(children[i], cat.Index(i), depth + 1);
                Parent(child, *obj);
            }
        }
        if (node.contains("overrides")) {
            const json& ov = node["overrides"];
            At ovat = at.Key("overrides");
            if (!ov.is_object()) Fail(ovat, "expected an object of descendant paths");
            for (auto it = ov.begin(); it != ov.end(); ++it) {
                At oat = ovat.Key(it.key());
                Transform* target = obj->transform().Find(it.key());
                if (!target) Fail(oat, "no descendant \"" + it.key() + "\" in " + obj->name());
                if (!it->is_object()) Fail(oat, "expected an object of values");
                for (const char* k : {"children", "template", "overrides"})
                    if (it->contains(k)) Fail(oat.Key(k), "not allowed in an override");
                ApplyValues(target->gameObject(), *it, oat, true);
            }
        }
        return *obj;
    }

    // Every object the file makes, those of its nested templates included: templates that each hold
    // copies of the next multiply, so the depth limits alone do not bound the count.
    void CountObjects(size_t n, const At& at) {
        objects_ += n;
        if (objects_ > SceneFile::kMaxObjects)
            Fail(at, "the file makes more than " + std::to_string(SceneFile::kMaxObjects) +
                         " objects (its templates' objects included)");
    }

    // The objects of a tree (walked without recursion: nested templates may make it deep).
    static size_t TreeSize(SceneObject& root) {
        size_t n = 0;
        std::vector<Transform*> open{&root.transform()};
        while (!open.empty()) {
            Transform* t = open.back();
            open.pop_back();
            ++n;
            for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
        }
        return n;
    }

    // Only keys present in the node are applied, so a clone keeps its template's value for each
    // key left out. onExisting affects the components alone: when true, an entry may update a
    // component already there instead of adding one.
    void ApplyValues(SceneObject& obj, const json& node, const At& at, bool onExisting) {
        if (node.contains("name")) obj.name(Text(node["name"], at.Key("name")));
        if (node.contains("tag")) obj.tag(Text(node["tag"], at.Key("tag")));
        if (node.contains("layer")) obj.layer(Layer(node["layer"], at.Key("layer")));
        if (node.contains("active")) {
            if (!node["active"].is_boolean()) Fail(at.Key("active"), "expected true or false");
            obj.SetActive(node["active"].get<bool>());
        }
        Transform& t = obj.transform();
        if (node.contains("p")) t.localPosition(Vec3(node["p"], at.Key("p")));
        if (node.contains("e")) t.localEulerAngles(Vec3(node["e"], at.Key("e")));
        if (node.contains("s")) {
            const json& s = node["s"];
            // A single number scales all three axes alike: 2 means (2, 2, 2).
            t.localScale(s.is_number() ? Vector3::one() * Number(s, at.Key("s")) : Vec3(s, at.Key("s")));
        }
        if (node.contains("components")) {
            const json& comps = node["components"];
            At cat = at.Key("components");
            if (!comps.is_array()) Fail(cat, "expected an array of components");
            // Shared by all entries of this list, so that each one claims a component of its own.
            std::vector<Component*> matched;
            for (size_t i = 0; i < comps.size(); ++i)
                ApplyComponent(obj, comps[i], cat.Index(i), onExisting, matched);
        }
    }

    // Picks the component that an entry is about, then reads its fields. On an existing object the
    // entry takes the first component of exactly that type which no earlier entry claimed. If a
    // template has one component of a type and the list has two entries for it, the first updates
    // that component and the second adds another.
    void ApplyComponent(SceneObject& obj, const json& c, const At& at, bool onExisting,
                        std::vector<Component*>& matched) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            Fail(at, "expected a component object with a \"type\"");
        std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = Registry::Get().Find(typeName);
        if (!type) Fail(at.Key("type"), "unknown component type \"" + typeName + "\"");
        Component* target = nullptr;
        // The object already has its transform, so such an entry changes that one rather than
        // creating a second.
        if (type->name == "Transform") {
            target = &obj.transform();
        } else {
            if (onExisting)
                for (Component* existing : obj.components())
                    if (existing->typeInfo() == type &&
                        std::find(matched.begin(), matched.end(), existing) == matched.end()) {
                        target = existing;
                        break;
                    }
            if (!target) {
                if (!type->create)
                    Fail(at.Key("type"), "component type \"" + typeName + "\" cannot be created");
                target = &obj.AddComponent(*type);
            }
        }
        matched.push_back(target);
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type") continue;
            At fat = at.Key(it.key());
            if (it.key() == "enabled") {
                if (!it->is_boolean()) Fail(fat, "expected true or false");
                if (auto* b = dynamic_cast<Behaviour*>(target)) b->SetEnabled(it->get<bool>());
                continue;
            }
            const FieldInfo* f = type->FindField(it.key());
            if (!f)
                Fail(fat, "unknown field of " + typeName + " (known: " + Join(type->AllFieldNames()) + ")");
            ReadField(*target, *f, *it, fat);
        }
    }

    // Reads one field value now. A value holding paths into the tree is read again once the whole
    // tree exists (see ResolveAll): a reference never waits with the address of where it goes, which a
    // later read of the same list may have moved.
    void ReadField(Component& target, const FieldInfo& field, const json& value, const At& at) {
        // Lets LoadTemplate name this place if the read asks for a template that fails. It is
        // cleared after the read because the step lives on the caller's stack.
        current_ = &at;
        asksForPaths_ = false;
        try {
            field.read(target, value, *this);
        } catch (const FieldError& e) {
            Fail(at, e.what());
        } catch (const json::exception& e) {
            Fail(at, e.what());
        }
        current_ = nullptr;
        // The flag was set by ResolveLater during the read. One entry covers the whole value, even
        // if a list in it holds several paths.
        if (asksForPaths_) pending_.push_back({&target, &field, &value});
    }

    void Parent(SceneObject& child, SceneObject& parent) {
        // Dormant trees are wired directly: no lifecycle runs before the whole file is built.
        child.transform().SetParent(&parent.transform(), false);
    }

    // The prototype of a template; place() spells out where it was asked for, should it fail.
    template <class Place>
    SceneObject* LoadTemplateAt(const std::string& path, Place&& place) {
        try {
            return &Resources::Require(path);
        } catch (const SceneFileError& e) {
            Fail(place(), std::string("template \"") + path + "\" failed: " + e.what());
        }
    }

    // FieldReader
    void ResolveLater(const std::string& path,
                      std::function<void(SceneObject*, std::string_view)> bind) override {
        // The same call serves both passes, and roots_ tells them apart. In the first pass it is
        // null and the path is only noted; in the second the object is looked up and bound before
        // the call returns.
        if (!roots_) {
            asksForPaths_ = true;  // resolved when the value is read again, after the whole tree is built
            return;
        }
        std::string_view target = path, type;
        // A path may name a type after a colon: "/Door/Handle:Light" looks up "/Door/Handle" and
        // hands "Light" to bind. Without a colon the type is empty.
        if (size_t colon = path.find(':'); colon != std::string::npos) {
            type = target.substr(colon + 1);
            target = target.substr(0, colon);
        }
        SceneObject* found = FindPath(*roots_, target);
        if (!found) throw FieldError("reference \"" + path + "\" leads nowhere");
        bind(found, type);
    }
    SceneObject* LoadTemplate(const std::string& path) override {
        // In the first pass the place is known from the step being read. In the second those steps
        // are gone, so it is searched for in the document, and only when the load fails.
        return LoadTemplateAt(path,
                              [this] { return current_ ? current_->Text() : PathTo(doc_, resolving_); });
    }

    /// Reads every value that holds paths again, now binding each path to its object at once.
    void ResolveAll(const std::vector<SceneObject*>& roots) {
        roots_ = &roots;
        for (const PendingRead& p : pending_) {
            resolving_ = p.value;
            // The queue holds weak handles, so a component destroyed since the first pass shows up
            // as null here rather than as a dangling pointer.
            Component* target = p.target.get();
            if (!target)
                Fail(PathTo(doc_, p.value), "the component went away before its references were resolved");
            try {
                p.field->read(*target, *p.value, *this);
            } catch (const FieldError& e) {
                Fail(PathTo(doc_, p.value), e.what());
            } catch (const json::exception& e) {
                Fail(PathTo(doc_, p.value), e.what());
            }
        }
        pending_.clear();
        roots_ = nullptr;
    }

    // Finds "/Door/Handle" by dropping the leading slash, matching "Door" against the root names
    // and asking that root for "Handle". Names are compared as they stand after the build, so a
    // renamed clone is found by its new name. Several roots may share a name: if the rest of the
    // path is not under the first, the next one is tried.
    static SceneObject* FindPath(const std::vector<SceneObject*>& roots, std::string_view path) {
        std::string_view rest = path.substr(1);
        size_t slash = rest.find('/');
        std::string_view first = rest.substr(0, slash);
        for (SceneObject* r : roots) {
            if (r->name() != first) continue;
            if (slash == std::string_view::npos) return r;
            if (Transform* t = r->transform().Find(rest.substr(slash + 1))) return &t->gameObject();
        }
        return nullptr;
    }

    std::string Text(const json& j, const At& at) {
        if (!j.is_string()) Fail(at, "expected a text, got " + std::string(j.type_name()));
        return j.get<std::string>();
    }

    float Number(const json& j, const At& at) {
        try {
            return codec::Number(j);
        } catch (const FieldError& e) {
            Fail(at, e.what());
        }
    }

    Vector3 Vec3(const json& j, const At& at) {
        if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
            Fail(at, "expected an array of 3 numbers");
        return {Number(j[0], at), Number(j[1], at), Number(j[2], at)};
    }

    int Layer(const json& j, const At& at) {
        int layer = -1;
        // The range is checked before the conversion to int, since a larger integer such as
        // 4294967296 could otherwise wrap round to a valid layer. A value that is neither a
        // fitting integer nor a text leaves -1, which fails below.
        if (j.is_number_integer() && codec::InRange(j, 0, Layers::kCount - 1)) layer = j.get<int>();
        if (j.is_string()) layer = Layers::NameToLayer(j.get<std::string>());
        if (layer < 0 || layer >= Layers::kCount) Fail(at, "expected a layer number 0..31 or a layer name");
        return layer;
    }

    /// Frees whatever a failed build made.
    void DiscardAll() {
        // Discarding works on whole trees: from any recorded object it goes up to the root. The
        // entries of objects destroyed with that root then test false and are skipped. A child
        // whose build failed before it was attached is its own root, so it is reached through its
        // own entry. Objects already in a scene are left alone.
        for (Ref<SceneObject>& r : created_)
            if (r && !r->scene()) world_.DiscardDormant(r->transform().root().gameObject());
        created_.clear();
    }

private:
    // A field value to read again once the tree exists, found by its component and field.
    struct PendingRead {
        Ref<Component> target;
        const FieldInfo* field;
        const json* value;  // inside the document, which outlives the loader
    };
    World& world_;
    std::string file_;
    const json& doc_;
    const At* current_ = nullptr;      // the field being read while the tree is built
    const json* resolving_ = nullptr;  // the value being read again while references are resolved
    bool asksForPaths_ = false;
    const std::vector<SceneObject*>* roots_ = nullptr;  // set while references are resolved
    std::vector<PendingRead> pending_;
    std::vector<Ref<SceneObject>> created_;
    size_t objects_ = 0;
};

}  // namespace

json SceneFile::Parse(const std::string& text, const std::string& path) {
    json doc;
    NestingLimitedBuilder builder(doc, kMaxNesting);
    // The true before the comment option makes the parse strict: anything but blanks and comments
    // after the document is an error.
    if (json::sax_parse(text, &builder, json::input_format_t::json, true, /*ignore_comments=*/true))
        return doc;
    // The builder is told no position when a bracket opens, so the text is scanned again to find
    // the one that went too deep.
    if (builder.tooDeep())
        throw SceneFileError(path + ":" + LineColumn(text, OpeningPast(text, kMaxNesting)) +
                             ": nested deeper than " + std::to_string(kMaxNesting) +
                             " levels of arrays and objects");
    throw SceneFileError(path + ":" + LineColumn(text, builder.errorAt()) +
                         ": invalid JSON: " + builder.reason());
}

json SceneFile::ReadFile(const std::string& fullPath) {
    std::string error;
    const std::optional<std::string> text = ReadWholeFile(fullPath, FileLimit::kScene, &error);
    if (!text) throw SceneFileError(error);
    return Parse(*text, fullPath);
}

// Returns the dormant root of one template. It is the only root offered for references, so their
// paths start with its name and cannot lead outside the template. The loader keeps a reference to
// doc, which is needed until this returns.
SceneObject& SceneFile::BuildTemplate(const json& doc, const std::string& path) {
    World& w = World::Get();
    Loader loader(w, path, doc);
    try {
        SceneObject& root = loader.BuildNode(doc, At{}, 1);
        loader.ResolveAll({&root});
        return root;
    } catch (...) {
        loader.DiscardAll();
        throw;
    }
}

void SceneFile::BuildScene(const json& doc, const std::string& path, World& world) {
    Loader loader(world, path, doc);
    At top;
    // The shape is checked before the try block because nothing has been built yet that would need
    // discarding.
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        loader.Fail(top, "expected a scene object with an \"objects\" array");
    std::vector<SceneObject*> roots;
    const json& objs = doc["objects"];
    At at = top.Key("objects");
    try {
        for (size_t i = 0; i < objs.size(); ++i) roots.push_back(&loader.BuildNode(objs[i], at.Index(i), 1));
        loader.ResolveAll(roots);
    } catch (...) {
        loader.DiscardAll();
        throw;
    }
    // Reached once every object is built and every reference bound, so a file with an error adds
    // none of its objects to the world.
    world.AdoptAll(roots);
}

// The name goes through PathOf, so a scene called "Level 1" is read from scenes/Level-1.json under
// the assets folder.
void SceneFile::LoadScene(const std::string& name, World& world) {
    std::string path = Resources::PathOf("scenes/" + name + ".json");
    BuildScene(ReadFile(path), path, world);
}

}  // namespace eng
