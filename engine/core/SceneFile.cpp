#include "engine/core/SceneFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/FieldCodec.h"
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace eng {

namespace {

using nlohmann::json;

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

// Builds one file's object trees and resolves the references inside it.
class Loader final : public FieldReader {
public:
    Loader(World& world, std::string file) : world_(world), file_(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& at, const std::string& what) const {
        throw SceneFileError(file_ + ": at " + (at.empty() ? "/" : at) + ": " + what);
    }

    SceneObject& BuildNode(const json& node, const std::string& at) {
        if (!node.is_object()) Fail(at, "expected an object node, got " + std::string(node.type_name()));
        static const std::vector<std::string> kKeys = {"name",     "tag",      "layer",    "active",
                                                       "p",        "e",        "s",        "components",
                                                       "children", "template", "overrides"};
        for (auto it = node.begin(); it != node.end(); ++it)
            if (std::find(kKeys.begin(), kKeys.end(), it.key()) == kKeys.end())
                Fail(at + "/" + it.key(), "unknown key (expected one of: " + Join(kKeys) + ")");

        SceneObject* obj;
        bool fromTemplate = node.contains("template");
        if (fromTemplate) {
            const json& t = node["template"];
            if (!t.is_string()) Fail(at + "/template", "expected a template resource path");
            SceneObject* proto = LoadTemplateAt(t.get<std::string>(), at + "/template");
            obj = &world_.CloneDormant(*proto);
        } else {
            obj = &world_.CreateDormant(node.value("name", std::string("Object")));
        }
        created_.push_back(obj);
        ApplyValues(*obj, node, at, fromTemplate);
        if (node.contains("children")) {
            const json& children = node["children"];
            if (!children.is_array()) Fail(at + "/children", "expected an array of nodes");
            for (size_t i = 0; i < children.size(); ++i) {
                SceneObject& child = BuildNode(children[i], at + "/children/" + std::to_string(i));
                Parent(child, *obj);
            }
        }
        if (node.contains("overrides")) {
            const json& ov = node["overrides"];
            if (!ov.is_object()) Fail(at + "/overrides", "expected an object of descendant paths");
            for (auto it = ov.begin(); it != ov.end(); ++it) {
                std::string oat = at + "/overrides/" + it.key();
                Transform* target = obj->transform().Find(it.key());
                if (!target) Fail(oat, "no descendant \"" + it.key() + "\" in " + obj->name());
                if (!it->is_object()) Fail(oat, "expected an object of values");
                for (const char* k : {"children", "template", "overrides"})
                    if (it->contains(k)) Fail(oat + "/" + k, "not allowed in an override");
                ApplyValues(target->gameObject(), *it, oat, true);
            }
        }
        return *obj;
    }

    void ApplyValues(SceneObject& obj, const json& node, const std::string& at, bool onExisting) {
        if (node.contains("name")) obj.name(Text(node["name"], at + "/name"));
        if (node.contains("tag")) obj.tag(Text(node["tag"], at + "/tag"));
        if (node.contains("layer")) {
            const json& l = node["layer"];
            int layer = -1;
            if (l.is_number_integer()) layer = l.get<int>();
            if (l.is_string()) layer = Layers::NameToLayer(l.get<std::string>());
            if (layer < 0 || layer >= Layers::kCount)
                Fail(at + "/layer", "expected a layer number 0..31 or a layer name");
            obj.layer(layer);
        }
        if (node.contains("active")) {
            if (!node["active"].is_boolean()) Fail(at + "/active", "expected true or false");
            obj.SetActive(node["active"].get<bool>());
        }
        Transform& t = obj.transform();
        if (node.contains("p")) t.localPosition(Vec3(node["p"], at + "/p"));
        if (node.contains("e")) t.localEulerAngles(Vec3(node["e"], at + "/e"));
        if (node.contains("s")) {
            const json& s = node["s"];
            t.localScale(s.is_number() ? Vector3::one() * s.get<float>() : Vec3(s, at + "/s"));
        }
        if (node.contains("components")) {
            const json& comps = node["components"];
            if (!comps.is_array()) Fail(at + "/components", "expected an array of components");
            std::vector<Component*> matched;
            for (size_t i = 0; i < comps.size(); ++i)
                ApplyComponent(obj, comps[i], at + "/components/" + std::to_string(i), onExisting, matched);
        }
    }

    void ApplyComponent(SceneObject& obj, const json& c, const std::string& at, bool onExisting,
                        std::vector<Component*>& matched) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            Fail(at, "expected a component object with a \"type\"");
        std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = Registry::Get().Find(typeName);
        if (!type) Fail(at + "/type", "unknown component type \"" + typeName + "\"");
        Component* target = nullptr;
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
                    Fail(at + "/type", "component type \"" + typeName + "\" cannot be created");
                target = &obj.AddComponent(*type);
            }
        }
        matched.push_back(target);
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type") continue;
            std::string fat = at + "/" + it.key();
            if (it.key() == "enabled") {
                if (!it->is_boolean()) Fail(fat, "expected true or false");
                if (auto* b = dynamic_cast<Behaviour*>(target)) b->SetEnabled(it->get<bool>());
                continue;
            }
            const FieldInfo* f = type->FindField(it.key());
            if (!f)
                Fail(fat, "unknown field of " + typeName + " (known: " + Join(type->AllFieldNames()) + ")");
            current_ = fat;
            try {
                f->read(*target, *it, *this);
            } catch (const FieldError& e) {
                Fail(fat, e.what());
            } catch (const SceneFileError&) {
                throw;
            }
        }
    }

    void Parent(SceneObject& child, SceneObject& parent) {
        // Dormant trees are wired directly: no lifecycle runs before the whole file is built.
        child.transform().SetParent(&parent.transform(), false);
    }

    SceneObject* LoadTemplateAt(const std::string& path, const std::string& at) {
        try {
            return &Resources::Require(path);
        } catch (const SceneFileError& e) {
            Fail(at, std::string("template \"") + path + "\" failed: " + e.what());
        }
    }

    // FieldReader
    void ResolveLater(const std::string& path,
                      std::function<void(SceneObject*, std::string_view)> bind) override {
        pending_.push_back({path, std::move(bind), current_});
    }
    SceneObject* LoadTemplate(const std::string& path) override { return LoadTemplateAt(path, current_); }

    void ResolveAll(const std::vector<SceneObject*>& roots) {
        for (auto& p : pending_) {
            std::string path = p.path;
            std::string type;
            if (size_t colon = path.find(':'); colon != std::string::npos) {
                type = path.substr(colon + 1);
                path = path.substr(0, colon);
            }
            SceneObject* found = FindPath(roots, path);
            if (!found) Fail(p.at, "reference \"" + p.path + "\" leads nowhere");
            try {
                p.bind(found, type);
            } catch (const FieldError& e) {
                Fail(p.at, e.what());
            }
        }
        pending_.clear();
    }

    static SceneObject* FindPath(const std::vector<SceneObject*>& roots, const std::string& path) {
        std::string rest = path.substr(1);
        size_t slash = rest.find('/');
        std::string first = rest.substr(0, slash);
        for (SceneObject* r : roots) {
            if (r->name() != first) continue;
            if (slash == std::string::npos) return r;
            if (Transform* t = r->transform().Find(rest.substr(slash + 1))) return &t->gameObject();
        }
        return nullptr;
    }

    std::string Text(const json& j, const std::string& at) {
        if (!j.is_string()) Fail(at, "expected a text");
        return j.get<std::string>();
    }

    Vector3 Vec3(const json& j, const std::string& at) {
        if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
            Fail(at, "expected an array of 3 numbers");
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    }

    /// Frees whatever a failed build made.
    void DiscardAll() {
        for (Ref<SceneObject>& r : created_)
            if (r && !r->scene()) world_.DiscardDormant(r->transform().root().gameObject());
        created_.clear();
    }

private:
    struct PendingRef {
        std::string path;
        std::function<void(SceneObject*, std::string_view)> bind;
        std::string at;
    };
    World& world_;
    std::string file_;
    std::string current_;
    std::vector<PendingRef> pending_;
    std::vector<Ref<SceneObject>> created_;
};

}  // namespace

json SceneFile::Parse(const std::string& text, const std::string& path) {
    try {
        return json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        // nlohmann's message starts with its own prefix; keep the reason after the last ": ".
        size_t cut = what.rfind(": ");
        throw SceneFileError(path + ":" + LineColumn(text, e.byte ? e.byte - 1 : 0) +
                             ": invalid JSON: " + (cut == std::string::npos ? what : what.substr(cut + 2)));
    }
}

json SceneFile::ReadFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) throw SceneFileError(fullPath + ": file not found or unreadable");
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), fullPath);
}

SceneObject& SceneFile::BuildTemplate(const json& doc, const std::string& path) {
    World& w = World::Get();
    Loader loader(w, path);
    try {
        SceneObject& root = loader.BuildNode(doc, "");
        loader.ResolveAll({&root});
        return root;
    } catch (...) {
        loader.DiscardAll();
        throw;
    }
}

void SceneFile::BuildScene(const json& doc, const std::string& path, World& world) {
    Loader loader(world, path);
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        loader.Fail("", "expected a scene object with an \"objects\" array");
    std::vector<SceneObject*> roots;
    const json& objs = doc["objects"];
    try {
        for (size_t i = 0; i < objs.size(); ++i)
            roots.push_back(&loader.BuildNode(objs[i], "/objects/" + std::to_string(i)));
        loader.ResolveAll(roots);
    } catch (...) {
        loader.DiscardAll();
        throw;
    }
    world.AdoptAll(roots);
}

void SceneFile::LoadScene(const std::string& name, World& world) {
    std::string path = Resources::PathOf("scenes/" + name + ".json");
    BuildScene(ReadFile(path), path, world);
}

}  // namespace eng
