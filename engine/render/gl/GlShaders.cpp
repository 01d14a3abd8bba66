#include "engine/render/gl/GlShaders_internal.h"

#include <vector>

namespace eng {

namespace {

GLuint Compile(GLenum type, const char* src, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(size_t(len > 1 ? len : 1));
        glGetShaderInfoLog(s, GLsizei(log.size()), nullptr, log.data());
        error += std::string(type == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

bool GlProgram::Build(const char* vs, const char* fs, std::initializer_list<GlUniform> uniforms,
                      std::string& error) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, error), f = Compile(GL_FRAGMENT_SHADER, fs, error);
    if (!v || !f) return false;
    id = glCreateProgram();
    glAttachShader(id, v);
    glAttachShader(id, f);
    glLinkProgram(id);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        error += std::string("link: ") + log;
        return false;
    }
    for (const GlUniform& u : uniforms) *u.location = glGetUniformLocation(id, u.name);
    return true;
}

void GlProgram::BindBlock(const char* name, GLuint binding) const {
    const GLuint index = glGetUniformBlockIndex(id, name);
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(id, index, binding);
}

const char* const kGlslVersion = "#version 300 es\n";

// After kGlslVersion and "#define INSTANCES n": the instances of a draw are copies of the mesh, each
// vertex knowing its copy, and read their data from the block (no instanced draw: a software GL, as
// Chromium's SwiftShader, sets up every instance of one like a draw call of its own, about 5 us each).
const char* const kMeshVertexShader = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aCopy;
layout(std140) uniform Instances {
    vec4 uInstances[INSTANCES * 6];  // each: the model matrix's four columns, the colour, the emission
};
uniform mat4 uViewProj;
uniform vec3 uCamPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vFromEye;  // the fog's distance is its length
flat out vec3 vEmission;  // the instance's own: the same at every vertex
void main() {
    int i = int(aCopy) * 6;
    mat4 m = mat4(uInstances[i], uInstances[i + 1], uInstances[i + 2], uInstances[i + 3]);
    vec4 w = m * vec4(aPos, 1.0);
    vFromEye = w.xyz - uCamPos;
    vNormal = mat3(m) * aNormal;
    vUv = aUv;
    vColor = aColor * uInstances[i + 4];
    vEmission = uInstances[i + 5].rgb;
    gl_Position = uViewProj * w;
}
)";

// Built once for each set of what a batch needs, each named by a #define before this text: TEXTURED
// (the material's texture), CUTOUT (texels under the cutoff discarded), LIT (the sun and the ambient
// light), FOG. A texel then pays for no branch and no varying it does not use, and a shader that
// cannot discard lets the GL test depth before shading (software rasterisers and tiled phone GPUs
// shade every covered texel of one that may).
const char* const kMeshFragmentShader = R"(
precision highp float;
in vec3 vNormal;
in vec4 vColor;
in vec3 vFromEye;
flat in vec3 vEmission;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTex;
#endif
#ifdef CUTOUT
uniform float uCutoff;
#endif
uniform vec3 uToLight;  // towards the sun
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFog;  // where it ends, and 1 / its length (the texels multiply)
out vec4 oColor;
void main() {
    vec4 c = vColor;
#ifdef TEXTURED
    c *= texture(uTex, vUv);
#endif
#ifdef CUTOUT
    if (c.a < uCutoff) discard;
#endif
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float l = dot(n, uToLight);
    float d = max(l, 0.0);
    // A little wrap keeps the shadow side readable on small phone screens.
    float wrap = max(l * 0.5 + 0.5, 0.0) * 0.15;
    c.rgb = c.rgb * (uAmbient + uLightColor * (d + wrap)) + vEmission;
#endif
#ifdef FOG
    float f = clamp((uFog.x - length(vFromEye)) * uFog.y, 0.0, 1.0);
    c.rgb = mix(uFogColor, c.rgb, f);
#endif
    oColor = c;
}
)";

const char* const kUiVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aParams;
uniform mat4 uMVP;
out vec2 vUv;
out vec4 vColor;
out vec2 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    gl_Position = uMVP * vec4(aPos, 1.0);
}
)";

// SCENE_DEPTH (world texts over a scene drawn smaller and scaled up): a texel shows only where it is
// no farther than the scene's own depth there, the scene's depth buffer being a texture.
const char* const kUiFragmentShader = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vParams;
uniform sampler2D uTex;
#ifdef SCENE_DEPTH
uniform highp sampler2D uSceneDepth;
uniform vec2 uSceneScale;  // scene texels per screen texel
#endif
out vec4 oColor;
void main() {
#ifdef SCENE_DEPTH
    // A small margin stands in for the depth buffer's rounding of both depths.
    if (gl_FragCoord.z > texelFetch(uSceneDepth, ivec2(gl_FragCoord.xy * uSceneScale), 0).r + 1e-6) discard;
#endif
    vec4 t = texture(uTex, vUv);
    if (vParams.x > 0.5) {
        // Distance-field glyph: coverage from the distance, smoothed over about one pixel.
        float d = t.a;
        float w = max(fwidth(d) * 0.7, 0.002);
        float a = smoothstep(vParams.y - w, vParams.y + w, d);
        oColor = vec4(vColor.rgb, vColor.a * a);
    } else {
        oColor = vColor * t;
    }
    if (oColor.a <= 0.0) discard;
}
)";

// On the far plane (drawn after the opaque meshes, where nothing covers the screen). The point on the
// far plane is linear across the screen, so the vertices compute it and the texels only divide.
const char* const kSkyVertexShader = R"(#version 300 es
uniform mat4 uInvViewProj;
out vec4 vFar;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vFar = uInvViewProj * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragmentShader = R"(#version 300 es
precision highp float;
in vec4 vFar;
uniform vec3 uCamPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 oColor;
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w - uCamPos);
    float t = clamp(dir.y, -1.0, 1.0);
    vec3 c = t >= 0.0 ? mix(uHorizon, uTop, smoothstep(0.0, 0.55, t)) : mix(uHorizon, uHorizon * 0.8, smoothstep(0.0, 0.3, -t));
    oColor = vec4(c, 1.0);
}
)";

const char* const kLineVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kLineFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// Particles: after kGlslVersion and "#define PARTICLES n", six vertices a particle (the two triangles
// of a strip of four corners), its data from the block by gl_VertexID, expanded along the camera's
// right and up so every quad faces the viewer. A negative size marks an additive particle.
const char* const kParticleVertexShader = R"(
layout(std140) uniform Particles {
    vec4 uParticles[PARTICLES * 2];  // each: the position and size, the colour
};
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
flat out float vAdditive;
const int kCorner[6] = int[6](0, 1, 2, 2, 1, 3);
void main() {
    int particle = gl_VertexID / 6, c = kCorner[gl_VertexID - particle * 6];
    vec4 posSize = uParticles[particle * 2];
    vec2 corner = vec2(float(c & 1), float(c >> 1)) - 0.5;
    float size = abs(posSize.w);
    vec3 w = posSize.xyz + (uCamRight * corner.x + uCamUp * corner.y) * size;
    vCorner = corner * 2.0;
    vColor = uParticles[particle * 2 + 1];
    vWorld = w;
    vAdditive = posSize.w < 0.0 ? 1.0 : 0.0;
    gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// A soft round sprite computed per pixel (no texture): full cover in the core, smooth fall-off to the
// rim. Output is premultiplied: alpha particles cover what lies behind, additive ones only add light.
const char* const kParticleFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
flat in float vAdditive;
uniform vec3 uCamPos;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 oColor;
void main() {
    float r = length(vCorner);
    float a = vColor.a * (1.0 - smoothstep(0.25, 1.0, r));
    if (a <= 0.002) discard;
    vec3 c = clamp(vColor.rgb, 0.0, 1.0);
    float f = 1.0;
    if (uFog == 1) {
        float dist = length(vWorld - uCamPos);
        f = clamp((uFogRange.y - dist) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    }
    if (vAdditive > 0.5) {
        oColor = vec4(c * a * f, 0.0);
    } else {
        oColor = vec4(mix(uFogColor * float(uFog), c, f) * a, a);
    }
}
)";

}  // namespace eng
