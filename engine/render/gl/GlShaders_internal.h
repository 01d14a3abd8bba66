#pragma once
#include <initializer_list>
#include <string>

#include "engine/render/gl/GlApi.h"

namespace eng {

/// A uniform a program looks up once, when it is linked: its name and where its location goes.
struct GlUniform {
    const char* name;
    GLint* location;
};

/// A linked GLSL ES 3.00 program. Its users keep the uniform locations they need in their own
/// fields, filled at link time, so a frame sets uniforms without looking names up.
struct GlProgram {
    GLuint id = 0;
    /// Compiles and links the program, then stores each listed uniform's location (-1 where the
    /// linked program has no such uniform: setting it then does nothing). False, with the reason
    /// appended to error, when a stage does not compile or the program does not link.
    bool Build(const char* vertexSource, const char* fragmentSource,
               std::initializer_list<GlUniform> uniforms, std::string& error);
    /// Has the linked program read its uniform block `name` from binding point `binding`.
    void BindBlock(const char* name, GLuint binding) const;
};

/// The bytes of the uniform blocks that carry a draw's instances (the meshes' and the particles'):
/// 12 KB, within the 16 KB every GL ES 3 allows a block.
constexpr GLsizeiptr kInstanceBlockBytes = 12 * 1024;

/// The mesh vertex shader without its version line: kGlslVersion, "#define INSTANCES n" (the
/// instances a draw holds), then this. Its uniform block "Instances" holds n DrawInstance records.
extern const char* const kMeshVertexShader;
/// The mesh fragment shader without its version line: kGlslVersion, then a #define for each of
/// TEXTURED, CUTOUT, LIT and FOG that the build needs, then this.
extern const char* const kMeshFragmentShader;
/// The first line of every shader here.
extern const char* const kGlslVersion;
extern const char* const kUiVertexShader;
/// Without its version line: kGlslVersion, "#define SCENE_DEPTH" for the build that tests the depth of
/// a scene drawn elsewhere (uSceneDepth, uSceneScale), then this.
extern const char* const kUiFragmentShader;
extern const char* const kSkyVertexShader;
extern const char* const kSkyFragmentShader;
extern const char* const kLineVertexShader;
extern const char* const kLineFragmentShader;
/// Without its version line: kGlslVersion, "#define PARTICLES n", then this; its uniform block
/// "Particles" holds n ParticleInstance records.
extern const char* const kParticleVertexShader;
extern const char* const kParticleFragmentShader;

}  // namespace eng
