#pragma once
#include <string>

namespace eng {
class MeshFilter;
}

/// Writes a mesh as Wavefront OBJ text (an editor-time tool; nothing in the game calls it).
struct ObjExporter {
    /// The filter's shared mesh as OBJ text: "g " and the object's name, the vertices ("v x y z"), a blank
    /// line, the normals ("vn"), a blank line, the texture coordinates ("vt u v"), then per sub-mesh a
    /// blank line, "usemtl" and "usemap" with the name of the renderer's material of that slot ("" when
    /// there is none) and the faces "f a/a/a b/b/b c/c/c" counted from 1. Numbers in the general decimal
    /// form. An empty text for a filter without a mesh.
    static std::string MeshToString(const eng::MeshFilter& mf);
    /// Replaces the file `filename` with MeshToString in one step (the old content stays on failure);
    /// false with `error` set when it could not be written.
    static bool MeshToFile(const eng::MeshFilter& mf, const std::string& filename, std::string& error);
};
