#pragma once
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class SceneObject;
class World;

/// A scene, template or data file that cannot be used: the message names the file, the JSON
/// location and what was expected.
struct SceneFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Scene and template files: JSON object trees (comments allowed). A node holds `name`, `tag`,
/// `layer` (number or name), `active`, `p`/`e`/`s` (local position, Euler angles, scale),
/// `components` (each `{"type": ..., field: value}`), `children`, and `"template": "Path"` to nest a
/// template, whose values the node then overrides; `overrides` maps descendant paths of a nested
/// template ("Body/Head") to node values. References are "/Root/Child[:Type]" paths from the file's
/// root; templates are referenced by resource path. A scene file is `{"objects": [nodes]}`.
///
/// Depth is bounded so that no step of reading a file recurses without limit: a file nests arrays and
/// objects at most kMaxNesting levels, and a tree nests objects (children within children) at most
/// kMaxObjectDepth levels. Deeper files are refused with a SceneFileError naming the place. The objects a
/// file makes are bounded too (kMaxObjects), so that templates holding copies of each other cannot
/// multiply past the memory.
struct SceneFile {
    /// Deepest nesting of JSON arrays and objects a file may have, counting every bracket.
    static constexpr int kMaxNesting = 1024;
    /// Deepest tree a scene or template file may build: the root object is level 1.
    static constexpr int kMaxObjectDepth = 256;
    /// Most objects one scene or template file may make, the copies of its nested templates counted
    /// (a template's prototype is itself held to it). A file past it is refused, nothing built.
    static constexpr size_t kMaxObjects = 20000;

    /// Parses JSON text with comments; errors carry path:line:column.
    static nlohmann::json Parse(const std::string& text, const std::string& path);
    /// Reads and parses a file.
    static nlohmann::json ReadFile(const std::string& fullPath);
    /// Builds a dormant template tree from a parsed template file.
    static SceneObject& BuildTemplate(const nlohmann::json& doc, const std::string& path);
    /// Builds the scene file assets/scenes/<name>.json into the active scene and wakes it.
    static void LoadScene(const std::string& name, World& world);
    /// Builds a parsed scene document into the active scene and wakes it.
    static void BuildScene(const nlohmann::json& doc, const std::string& path, World& world);
};

}  // namespace eng
