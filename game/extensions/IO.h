#pragma once
// IO — file-system helpers for the studio's tools and editor-time code: folder and file tests and
// listings, folder creation, whole-file text reads and writes, and in-place regular-expression edits of
// a file (the one-line metadata edits of SetMetaLine). Paths are texts with '/' separators; listings
// come back sorted. The code generators that sit beside these in the studio's toolkit are a build-time
// tool here (tools/codegen/codegen.py), not part of the game.
//
// Folder layout, for a process started in the project's root (as the tools are):
//   GetCurPath()  the current directory + "/"
//   GetAssPath()  GetCurPath() + "assets/"               the resources (scenes, templates, materials)
//   GetMainPath() GetCurPath()                           the root that holds the sources
//   GetPsPath()   GetCurPath()                           the build settings (CMakeLists.txt, presets)
//   GetExtPath()  GetMainPath() + "game/extensions/"     the extension families
//   GetDataPath() GetMainPath() + "tools/codegen/data/"  the generators' snapshots and data
//
// Failures: ReadFile of a missing file is the empty text; every other failure (a folder that cannot be
// made, a file that cannot be read or written, a missing file to edit) throws std::runtime_error naming
// the path.
#include <string>
#include <vector>

/// File-system helpers (a static class).
struct IO {
    /// The process's current directory followed by "/".
    static std::string GetCurPath();
    /// GetCurPath() + "assets/".
    static std::string GetAssPath();
    /// The project root holding the sources: GetCurPath().
    static std::string GetMainPath();
    /// Where the build settings live: GetCurPath().
    static std::string GetPsPath();
    /// GetMainPath() + "game/extensions/".
    static std::string GetExtPath();
    /// GetMainPath() + "tools/codegen/data/".
    static std::string GetDataPath();

    /// Whether path is an existing folder.
    static bool IsDirExists(const std::string& path);
    /// Whether path is an existing regular file.
    static bool IsFileExists(const std::string& path);
    /// The folders directly inside path (as path + "/" + name), sorted.
    static std::vector<std::string> GetDirs(const std::string& path);
    /// Creates the folder and any missing parents.
    static void CrtDir(const std::string& path);
    /// CrtDir when the folder does not exist yet.
    static void CheckCrtDir(const std::string& path);
    /// Every file directly inside path, sorted.
    static std::vector<std::string> GetFiles(const std::string& path);
    /// Every file in path and all folders below whose extension (with its dot, compared exactly:
    /// ".png" is not ".PNG") is one of exts, sorted.
    static std::vector<std::string> GetFiles(const std::string& path, const std::vector<std::string>& exts);
    /// Replaces the file with the text data as one step (the old text stays whole if writing fails).
    static void CrtFile(const std::string& path, const std::string& data);
    /// The whole text of the file; the empty text when it does not exist.
    static std::string ReadFile(const std::string& path);
    /// Rewrites the file with every match of the ECMAScript expression regex replaced by replace
    /// ($& and $1 … refer to the match). A missing file throws instead of being created empty.
    static void FileReplaceStrings(const std::string& path, const std::string& regex,
                                   const std::string& replace);
    /// In the file at path (relative to the current directory unless absolute), every "name:" up to the
    /// end of its line becomes line, taken literally; the other lines are kept.
    static void SetMetaLine(const std::string& path, const std::string& name, const std::string& line);
};
