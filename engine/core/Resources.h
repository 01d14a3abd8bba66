#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class SceneObject;

/// Resources loaded by path from the assets folder: templates (assets/templates/<path>.json, loaded
/// once into a dormant prototype and cached), JSON data files and plain text.
struct Resources {
    /// The assets folder (default: the build's assets folder; an application may take another from its
    /// command line or environment).
    static void SetRoot(std::string assetsDirectory);
    static const std::string& Root();
    /// Full path of a file under the assets folder; a space in the relative path stands for '-' in the
    /// file name (asset file names have no spaces).
    static std::string PathOf(const std::string& relativePath);

    /// The prototype of a template, or nullptr (the failure is logged once per path).
    static SceneObject* Load(const std::string& templatePath);
    /// The prototype of a template; throws SceneFileError naming the file and the fault.
    static SceneObject& Require(const std::string& templatePath);
    /// A JSON file under the assets folder (comments allowed), cached; throws SceneFileError.
    static const nlohmann::json& LoadJson(const std::string& relativePath);
    /// A text file under the assets folder, or nullopt.
    static std::optional<std::string> ReadText(const std::string& relativePath);
    /// Forgets every cached resource (a World being torn down calls this).
    static void ClearCache();
};

}  // namespace eng
