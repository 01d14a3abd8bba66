/*
 * Declares a wrapper that builds a GL program from a vertex and a fragment source and then gives
 * uniform locations by name, together with the GLSL sources for meshes, UI, sky, lines and
 * particles.
 */
#pragma once
#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace eng {

/// A linked GLSL ES 3.00 program with cached uniform locations.
struct GlProgram {
    // Zero is GL's name for no program.
    GLuint id = 0;
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    GLint Loc(const char* name);

private:
    std::unordered_map<std::string, GLint> locations_;
};

extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;
extern const char* const kUiVertexShader;
extern const char* const kUiFragmentShader;
extern const char* const kSkyVertexShader;
extern const char* const kSkyFragmentShader;
extern const char* const kLineVertexShader;
extern const char* const kLineFragmentShader;
extern const char* const kParticleVertexShader;
extern const char* const kParticleFragmentShader;

}  // namespace eng
