#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Debug.h"
#include "engine/render/DrawData2D.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlParticleRenderer_internal.h"
#include "engine/render/gl/GlShaders_internal.h"

namespace eng {

namespace {

// The renderer constructed last, until it is destroyed. Read it through GlRenderer::Current, which
// also checks the world.
GlRenderer* g_current = nullptr;

// A mesh on the GL as `copies` copies of its vertices, each vertex with its copy's number, and each
// index range (the sub-meshes, then the whole mesh) as that many copies in a row: a draw of n of its
// instances is one plain draw of n copies of a range, the instances' records in the uniform block.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    uint32_t copies = 0;
    std::vector<uint32_t> rangeStart;  // where each range's first copy begins in the index buffer
};

// The GL copy of one Texture. The size is kept so that new pixels of the same size can go into the
// existing storage.
struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
};

struct MeshVertex {
    float pos[3], normal[3], uv[2], color[4];
    float copy;
};

// Instances one mesh draw holds (a uniform block of their records), and the most vertices the copies
// of one mesh may add up to (a mesh larger than that is drawn one instance a draw).
constexpr uint32_t kInstancesPerDraw = uint32_t(kInstanceBlockBytes / sizeof(DrawInstance));
constexpr uint32_t kMaxCopiedVertices = 16384;
constexpr GLuint kInstanceBlockBinding = 0;
static_assert(sizeof(DrawInstance) == 24 * sizeof(float), "an instance's record is the block's six vec4");

// The copies a mesh needs for batches of `instances`: a power of two (so that a mesh seen with a few
// more instances is not copied again), within the block and the vertex budget.
uint32_t CopiesFor(const Mesh& m, uint32_t instances) {
    const uint32_t byVertices =
        std::max<uint32_t>(1, kMaxCopiedVertices / std::max<uint32_t>(1, uint32_t(m.vertices.size())));
    const uint32_t most = std::min(kInstancesPerDraw, byVertices);
    uint32_t copies = 1;
    while (copies < instances && copies < most) copies *= 2;
    return std::min(copies, most);
}

GLintptr AlignUp(GLintptr bytes, GLintptr alignment) {
    return (bytes + alignment - 1) / alignment * alignment;
}

// Sets blending and depth writes together, since the two belong to the same choice: what blends
// must not hide what is drawn behind it later. The depth test itself is left as it is.
void SetBlend(BlendMode b) {
    switch (b) {
        case BlendMode::Opaque:
        case BlendMode::Cutout:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Fade:
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that an opaque target stays opaque: 0.25 over 1 gives
            // 0.25 + 1 * 0.75 = 1, where the colour factors would give 0.0625 + 0.75 = 0.8125.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds the colour weighted by its alpha and leaves the target's alpha unchanged.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

// Passed without transposing, so each m[i] of a Matrix4x4 becomes a GL column; the translation
// sits in m[3], where OrderBatches reads it.
void Upload(const float* m, GLint loc) {
    glUniformMatrix4fv(loc, 1, GL_FALSE, m);
}

}  // namespace

// Uniform locations of each program, looked up when it is linked (-1 where a build has none).
struct MeshUniforms {
    GLint viewProj = -1, toLight = -1, lightColor = -1, ambient = -1, camPos = -1, fogColor = -1, fog = -1,
          tex = -1, cutoff = -1;
};
struct UiUniforms {
    GLint mvp = -1, tex = -1, sceneDepth = -1, sceneScale = -1;
};

// How a 2D list meets the scene's depth: not at all (the screen's), through the GL's depth test (drawn
// into the scene's target), or against the depth texture of a scene drawn smaller (drawn after its copy).
enum class UiDepth { None, Test, SceneTexture };
struct SkyUniforms {
    GLint invViewProj = -1, camPos = -1, top = -1, horizon = -1;
};
struct LineUniforms {
    GLint viewProj = -1;
};

// What a build of the mesh shader has compiled in (kMeshFragmentShader's defines).
constexpr unsigned kTextured = 1, kCutout = 2, kLit = 4, kFog = 8, kMeshVariants = 16;

// One build of the mesh shader, made the first time a batch needs it.
struct MeshProgram {
    GlProgram program;
    MeshUniforms loc;
    bool failed = false;
    uint64_t pass = 0;  // the last pass whose camera, light and fog it was given
    bool Build(unsigned features, std::string& err);
    /// The mesh vertex shader with its block's size.
    static const std::string& VertexSource();
    /// The pass's camera, light and fog (the same for every batch); the program must be in use.
    void SetPassUniforms(const Camera& cam) const;
};

bool MeshProgram::Build(unsigned features, std::string& err) {
    std::string fragment = kGlslVersion;
    for (auto [bit, define] : {std::pair{kTextured, "TEXTURED"}, std::pair{kCutout, "CUTOUT"},
                               std::pair{kLit, "LIT"}, std::pair{kFog, "FOG"}})
        if (features & bit) fragment += std::string("#define ") + define + "\n";
    fragment += kMeshFragmentShader;
    MeshUniforms& m = loc;
    const bool built = program.Build(VertexSource().c_str(), fragment.c_str(),
                                     {{"uViewProj", &m.viewProj},
                                      {"uToLight", &m.toLight},
                                      {"uLightColor", &m.lightColor},
                                      {"uAmbient", &m.ambient},
                                      {"uCamPos", &m.camPos},
                                      {"uFogColor", &m.fogColor},
                                      {"uFog", &m.fog},
                                      {"uTex", &m.tex},
                                      {"uCutoff", &m.cutoff}},
                                     err);
    if (built) program.BindBlock("Instances", kInstanceBlockBinding);
    return built;
}

const std::string& MeshProgram::VertexSource() {
    static const std::string source = std::string(kGlslVersion) + "#define INSTANCES " +
                                      std::to_string(kInstancesPerDraw) + "\n" + kMeshVertexShader;
    return source;
}

// Sets every uniform without asking which ones this build has, because GL ignores a write to
// location -1.
void MeshProgram::SetPassUniforms(const Camera& cam) const {
    Matrix4x4 vp = cam.viewProjection();
    Upload(&vp.m[0][0], loc.viewProj);
    const RenderEnvironment& env = RenderEnvironment::Current();
    Light* sun = Light::main();
    // Without a main light the fixed direction is only a filler: the light colour is black then,
    // which leaves the ambient colour.
    Vector3 dir = sun ? sun->transform().forward() : Vector3{0.3f, -1, 0.5f}.normalized();
    Color lc = sun ? sun->color * sun->intensity : Color(0, 0, 0, 1);
    // Negated because the light's forward points away from it, while the shader is given the
    // direction towards the light.
    glUniform3f(loc.toLight, -dir.x, -dir.y, -dir.z);
    glUniform3f(loc.lightColor, lc.r, lc.g, lc.b);
    glUniform3f(loc.ambient, env.ambientColor.r, env.ambientColor.g, env.ambientColor.b);
    Vector3 cp = cam.transform().position();
    glUniform3f(loc.camPos, cp.x, cp.y, cp.z);
    glUniform3f(loc.fogColor, env.fogColor.r, env.fogColor.g, env.fogColor.b);
    // The division is done once here instead of per texel: fog from 20 to 120 gives 1 / 100 =
    // 0.01. The lower bound keeps the divisor positive when start and end are equal or swapped.
    glUniform2f(loc.fog, env.fogEnd, 1.0f / std::max(env.fogEnd - env.fogStart, 0.001f));
    // Texture unit 0, the one DrawBatches makes active before it binds textures.
    glUniform1i(loc.tex, 0);
}

struct GlRenderer::Impl {
    GlProgram ui, uiSceneDepth, sky, lines;
    std::array<MeshProgram, kMeshVariants> meshPrograms;  // by the feature bits above
    uint64_t meshPass = 0;
    UiUniforms uiLoc, uiSceneDepthLoc;
    SkyUniforms skyLoc;
    LineUniforms lineLoc;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Texture*, GpuTexture> textures;
    GLuint instanceUbo = 0, uiVao = 0, uiVbo = 0, uiIbo = 0, skyVao = 0, lineVao = 0, lineVbo = 0;
    RenderList list;
    ParticleBatch particles;
    GlParticleRenderer particleGl;
    DrawList2D worldTexts;
    std::vector<float> lineData;
    std::vector<MeshVertex> scratch;
    std::vector<uint32_t> indexScratch;
    // The pass's instance records as the uniform buffer gets them: each batch's from its own offset
    // (batchBlock), in blocks of its mesh's copies, each block at an offset the GL accepts.
    std::vector<uint8_t> instanceBytes;
    std::vector<GLintptr> batchBlock;
    GLintptr blockAlignment = 256;
    std::vector<uint32_t> batchOrder;  // the batches of a pass in the order they are drawn
    std::vector<float> batchDistance;
    // The smaller target the scene is drawn into when the screen has more texels than allowed.
    GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;  // sceneDepth is a texture
    // Size of the scene target's storage; 0 when there is no complete one.
    int sceneW = 0, sceneH = 0;
    // Stays false when Init fails, which makes Redraw return without drawing.
    bool ok = false;

    bool Init();
    /// A colour and depth target of w x h for the scene; false when the GL cannot make one.
    bool SceneTarget(int w, int h);
    /// The mesh on the GL with at least the copies a batch of `instances` needs.
    const GpuMesh& MeshFor(const Mesh& m, uint32_t instances);
    /// Bytes between two blocks of a batch of this mesh.
    GLintptr BlockStride(const GpuMesh& g) const;
    /// Lays the list's instance records out in blocks and hands them to the uniform buffer.
    void UploadInstances();
    GLuint TextureFor(const Texture* t);
    /// The mesh build with these features, in use and given this pass's uniforms; nullptr when it
    /// does not compile (reported once).
    const MeshProgram* UseMeshProgram(unsigned features, const Camera& cam);
    /// The sky; behindOpaque: after the opaque batches, only where they left the far plane.
    void DrawSky(const Camera& cam, bool behindOpaque);
    /// The batches of queues under 2500 (opaque) or the rest (blended, back to front).
    void DrawBatches(const Camera& cam, bool blended);
    /// True when every batch under queue 2500 writes depth, so the sky may come after them.
    bool OpaqueWritesDepth() const;
    /// The pass's batches in batchOrder: the list's own order, but opaque batches that all write
    /// depth go nearest first within each queue (by their instances' mean squared distance), so that
    /// texels behind them fail the depth test before they are shaded.
    void OrderBatches(const Camera& cam, bool blended);
    void DrawUiList(const DrawList2D& l, const Matrix4x4& mvp, UiDepth depth);
    /// The world texts and the world-space 2D list as the camera sees them.
    void DrawWorldTexts(const Camera& cam, const DrawList2D* world, UiDepth depth);
    void DrawDebugLines(const Camera& cam);
};

bool GlRenderer::Impl::Init() {
    std::string err;
    bool built =
        meshPrograms[kLit | kFog].Build(kLit | kFog, err) &&
        ui.Build(kUiVertexShader, (std::string(kGlslVersion) + kUiFragmentShader).c_str(),
                 {{"uMVP", &uiLoc.mvp}, {"uTex", &uiLoc.tex}}, err) &&
        uiSceneDepth.Build(kUiVertexShader,
                           (std::string(kGlslVersion) + "#define SCENE_DEPTH\n" + kUiFragmentShader).c_str(),
                           {{"uMVP", &uiSceneDepthLoc.mvp},
                            {"uTex", &uiSceneDepthLoc.tex},
                            {"uSceneDepth", &uiSceneDepthLoc.sceneDepth},
                            {"uSceneScale", &uiSceneDepthLoc.sceneScale}},
                           err) &&
        sky.Build(kSkyVertexShader, kSkyFragmentShader,
                  {{"uInvViewProj", &skyLoc.invViewProj},
                   {"uCamPos", &skyLoc.camPos},
                   {"uTop", &skyLoc.top},
                   {"uHorizon", &skyLoc.horizon}},
                  err) &&
        lines.Build(kLineVertexShader, kLineFragmentShader, {{"uViewProj", &lineLoc.viewProj}}, err) &&
        particleGl.Init(err);
    if (!built) {
        Log::Error("Renderer shaders failed: " + err);
        return false;
    }
    glGenBuffers(1, &instanceUbo);
    GLint alignment = 0;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
    if (alignment > 0) blockAlignment = alignment;
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glGenBuffers(1, &uiIbo);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    constexpr GLsizei s = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(UiVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, s,
                          reinterpret_cast<void*>(offsetof(UiVertex, rgba)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(UiVertex, shade)));
    glGenVertexArrays(1, &skyVao);
    glGenVertexArrays(1, &lineVao);
    glGenBuffers(1, &lineVbo);
    glBindVertexArray(lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    ok = true;
    return true;
}

const GpuMesh& GlRenderer::Impl::MeshFor(const Mesh& m, uint32_t instances) {
    GpuMesh& g = meshes[&m];
    const uint32_t copies = CopiesFor(m, instances);
    if (g.version == m.version() && g.copies >= copies) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    // A mesh that changed keeps the copies it had (within the budget of its new size).
    g.copies =
        g.version == m.version() ? copies : std::max(copies, std::min(g.copies, CopiesFor(m, g.copies)));
    const size_t n = m.vertices.size();
    scratch.resize(n * g.copies);
    for (size_t i = 0; i < n; ++i) {
        MeshVertex& v = scratch[i];
        v.pos[0] = m.vertices[i].x, v.pos[1] = m.vertices[i].y, v.pos[2] = m.vertices[i].z;
        Vector3 nn = i < m.normals.size() ? m.normals[i] : Vector3{0, 1, 0};
        v.normal[0] = nn.x, v.normal[1] = nn.y, v.normal[2] = nn.z;
        Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2{};
        v.uv[0] = uv.x, v.uv[1] = uv.y;
        Color c = i < m.colors.size() ? m.colors[i] : Color::white();
        v.color[0] = c.r, v.color[1] = c.g, v.color[2] = c.b, v.color[3] = c.a;
        v.copy = 0;
    }
    for (uint32_t k = 1; k < g.copies; ++k)
        for (size_t i = 0; i < n; ++i) {
            scratch[k * n + i] = scratch[i];
            scratch[k * n + i].copy = float(k);
        }
    // Each sub-mesh's indices, then the whole mesh's, each repeated for every copy.
    indexScratch.clear();
    g.rangeStart.clear();
    auto addRange = [&](uint32_t start, uint32_t count) {
        g.rangeStart.push_back(uint32_t(indexScratch.size()));
        for (uint32_t k = 0; k < g.copies; ++k)
            for (uint32_t i = start; i < start + count; ++i)
                indexScratch.push_back(m.indices[i] + uint32_t(k * n));
    };
    for (const Mesh::SubMesh& sm : m.subMeshes) addRange(sm.start, sm.count);
    addRange(0, uint32_t(m.indices.size()));
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size() * sizeof(MeshVertex)), scratch.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexScratch.size() * sizeof(uint32_t)),
                 indexScratch.data(), GL_STATIC_DRAW);
    constexpr GLsizei s = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(MeshVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(MeshVertex, copy)));
    glBindVertexArray(0);
    g.version = m.version();
    return g;
}

GLintptr GlRenderer::Impl::BlockStride(const GpuMesh& g) const {
    return AlignUp(GLintptr(g.copies * sizeof(DrawInstance)), blockAlignment);
}

void GlRenderer::Impl::UploadInstances() {
    const auto& batches = list.batches();
    const auto& inst = list.instances();
    batchBlock.resize(batches.size());
    GLintptr end = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        const DrawBatch& b = batches[i];
        const GpuMesh& g = MeshFor(*b.mesh, b.instanceCount);
        batchBlock[i] = AlignUp(end, blockAlignment);
        if (b.instanceCount == 0) continue;
        const uint32_t full = (b.instanceCount - 1) / g.copies;  // blocks before the last one
        end = batchBlock[i] + GLintptr(full) * BlockStride(g) +
              GLintptr((b.instanceCount - full * g.copies) * sizeof(DrawInstance));
    }
    // A draw binds a whole block: the last one reaches past the records.
    instanceBytes.resize(size_t(end + kInstanceBlockBytes));
    for (size_t i = 0; i < batches.size(); ++i) {
        const DrawBatch& b = batches[i];
        const GpuMesh& g = meshes[b.mesh];
        for (uint32_t k = 0; k < b.instanceCount; ++k) {
            const GLintptr at = batchBlock[i] + GLintptr(k / g.copies) * BlockStride(g) +
                                GLintptr((k % g.copies) * sizeof(DrawInstance));
            std::memcpy(&instanceBytes[size_t(at)], &inst[b.firstInstance + k], sizeof(DrawInstance));
        }
    }
    glBindBuffer(GL_UNIFORM_BUFFER, instanceUbo);
    glBufferData(GL_UNIFORM_BUFFER, GLsizeiptr(instanceBytes.size()), instanceBytes.data(), GL_STREAM_DRAW);
}

// Returns the GL texture for t, uploading it if it is new or its version differs. An upload binds
// it to the active unit, but an up-to-date texture is not bound, so callers bind the result
// themselves.
GLuint GlRenderer::Impl::TextureFor(const Texture* t) {
    // A batch without a texture samples plain white, so the UI needs no second shader.
    if (!t) t = Texture::White().get();
    GpuTexture& g = textures[t];
    // The sampling mode is set further down, so a change of filterBilinear takes effect with the
    // next new version.
    if (g.version == t->version() && g.id) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (g.width != t->width() || g.height != t->height())
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t->pixels().data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t->width(), t->height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        t->pixels().data());
    GLint filter = t->filterBilinear ? GL_LINEAR : GL_NEAREST;
    // GL's default minifying filter expects mipmaps, and none are made here; without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    g.version = t->version();
    g.width = t->width();
    g.height = t->height();
    return g.id;
}

// Uniform values stay with their program when another is used. A program therefore gets the
// camera, light and fog once per pass, even if batches switch from it to another and back.
const MeshProgram* GlRenderer::Impl::UseMeshProgram(unsigned features, const Camera& cam) {
    MeshProgram& p = meshPrograms[features];
    if (p.failed) return nullptr;
    if (!p.program.id) {
        std::string err;
        if (!p.Build(features, err)) {
            p.failed = true;
            Log::Error("Mesh shader failed: " + err);
            return nullptr;
        }
    }
    glUseProgram(p.program.id);
    if (p.pass != meshPass) {
        p.SetPassUniforms(cam);
        p.pass = meshPass;
    }
    return &p;
}

bool GlRenderer::Impl::SceneTarget(int w, int h) {
    if (sceneFbo && sceneW == w && sceneH == h) return true;
    if (!sceneFbo) {
        glGenFramebuffers(1, &sceneFbo);
        glGenRenderbuffers(1, &sceneColor);
        glGenTextures(1, &sceneDepth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, sceneColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // Depth as a texture: the world texts, drawn after the scaled copy, read it.
    glBindTexture(GL_TEXTURE_2D, sceneDepth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, sceneDepth, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    sceneW = complete ? w : 0;
    sceneH = complete ? h : 0;
    return complete;
}

void GlRenderer::Impl::DrawSky(const Camera& cam, bool behindOpaque) {
    const RenderEnvironment& env = RenderEnvironment::Current();
    glUseProgram(sky.id);
    Matrix4x4 inv = cam.viewProjection().inverse();
    Upload(&inv.m[0][0], skyLoc.invViewProj);
    Vector3 p = cam.transform().position();
    glUniform3f(skyLoc.camPos, p.x, p.y, p.z);
    glUniform3f(skyLoc.top, env.skyTopColor.r, env.skyTopColor.g, env.skyTopColor.b);
    glUniform3f(skyLoc.horizon, env.skyHorizonColor.r, env.skyHorizonColor.g, env.skyHorizonColor.b);
    // After the opaque meshes, on the far plane and depth-tested, only the texels nothing covers are
    // shaded (the track and the crowds cover much of the screen); the picture is the one of a sky
    // painted first.
    if (behindOpaque) {
        glEnable(GL_DEPTH_TEST);
        // The sky lies at depth 1, the same value the buffer is cleared to, so a strict "less"
        // would reject it everywhere.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

// Also true for an empty list; the sky then comes last over freshly cleared depth and fills the
// view.
bool GlRenderer::Impl::OpaqueWritesDepth() const {
    for (const DrawBatch& b : list.batches())
        if (b.queue < 2500 && b.blend != BlendMode::Opaque && b.blend != BlendMode::Cutout) return false;
    return true;
}

void GlRenderer::Impl::OrderBatches(const Camera& cam, bool blended) {
    const auto& batches = list.batches();
    batchOrder.clear();
    for (uint32_t i = 0; i < batches.size(); ++i)
        if ((batches[i].queue >= 2500) == blended) batchOrder.push_back(i);  // the list's own split
    // Blended batches depend on the list's back-to-front order, and opaque ones that do not write
    // depth show whichever was drawn last, so neither may be reordered.
    if (blended || !OpaqueWritesDepth()) return;
    const Vector3 eye = cam.transform().position();
    const auto& inst = list.instances();
    // Sized for the whole list, since it is indexed by batch number and batchOrder may hold fewer.
    batchDistance.assign(batches.size(), 0.0f);
    for (uint32_t i : batchOrder) {
        const DrawBatch& b = batches[i];
        float sum = 0;
        for (uint32_t k = b.firstInstance; k < b.firstInstance + b.instanceCount; ++k) {
            // The translation of the model matrix, that is the instance's origin in the world.
            const float(&t)[4] = inst[k].model.m[3];
            const float dx = t[0] - eye.x, dy = t[1] - eye.y, dz = t[2] - eye.z;
            sum += dx * dx + dy * dy + dz * dz;
        }
        // The mean keeps large batches from looking far away: ten instances at distance 3 sum to
        // 90 but average 9, and so go before a single one at distance 5 with 25.
        batchDistance[i] = b.instanceCount ? sum / float(b.instanceCount) : 0.0f;
    }
    // Queues keep their order before distance counts, and the stable sort leaves batches at equal
    // distance in the list's order, so the picture does not flicker between frames.
    std::stable_sort(batchOrder.begin(), batchOrder.end(), [&](uint32_t a, uint32_t b) {
        if (batches[a].queue != batches[b].queue) return batches[a].queue < batches[b].queue;
        return batchDistance[a] < batchDistance[b];
    });
}

void GlRenderer::Impl::DrawBatches(const Camera& cam, bool blended) {
    if (list.instances().empty()) return;
    if (!blended) UploadInstances();  // both passes draw from the same list
    ++meshPass;
    const unsigned fog = RenderEnvironment::Current().fog ? kFog : 0;
    const MeshProgram* current = nullptr;
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    OrderBatches(cam, blended);
    for (uint32_t index : batchOrder) {
        const DrawBatch& b = list.batches()[index];
        const GpuMesh& g = MeshFor(*b.mesh, b.instanceCount);
        const unsigned features = (b.texture ? kTextured : 0) | (b.blend == BlendMode::Cutout ? kCutout : 0) |
                                  (b.lit ? kLit : 0) | fog;
        if (current != &meshPrograms[features]) {
            current = UseMeshProgram(features, cam);
            if (!current) continue;
        }
        SetBlend(b.blend);
        if (b.doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        if (features & kCutout) glUniform1f(current->loc.cutoff, b.cutoff);
        if (features & kTextured) glBindTexture(GL_TEXTURE_2D, TextureFor(b.texture));
        const bool sub = b.subMesh < b.mesh->subMeshes.size();
        const uint32_t count = sub ? b.mesh->subMeshes[b.subMesh].count : uint32_t(b.mesh->indices.size());
        const uint32_t start = g.rangeStart[sub ? b.subMesh : b.mesh->subMeshes.size()];
        glBindVertexArray(g.vao);
        for (uint32_t first = 0; first < b.instanceCount; first += g.copies) {
            const uint32_t n = std::min(g.copies, b.instanceCount - first);
            glBindBufferRange(GL_UNIFORM_BUFFER, kInstanceBlockBinding, instanceUbo,
                              batchBlock[index] + GLintptr(first / g.copies) * BlockStride(g),
                              kInstanceBlockBytes);
            glDrawElements(GL_TRIANGLES, GLsizei(count * n), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(size_t(start) * sizeof(uint32_t)));
        }
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void GlRenderer::Impl::DrawUiList(const DrawList2D& l, const Matrix4x4& mvp, UiDepth depth) {
    if (l.empty()) return;
    const bool sceneTexture = depth == UiDepth::SceneTexture;
    const UiUniforms& loc = sceneTexture ? uiSceneDepthLoc : uiLoc;
    glUseProgram(sceneTexture ? uiSceneDepth.id : ui.id);
    Upload(&mvp.m[0][0], loc.mvp);
    glUniform1i(loc.tex, 0);
    if (sceneTexture) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, sceneDepth);
        glUniform1i(loc.sceneDepth, 1);
        glUniform2f(loc.sceneScale, float(sceneW) / float(std::max(Screen::width(), 1)),
                    float(sceneH) / float(std::max(Screen::height(), 1)));
    }
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(l.vertices().size() * sizeof(UiVertex)), l.vertices().data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(l.indices().size() * sizeof(uint32_t)),
                 l.indices().data(), GL_STREAM_DRAW);
    if (depth == UiDepth::Test)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const DrawList2D::Batch& b : l.batches()) {
        glBindTexture(GL_TEXTURE_2D, TextureFor(b.texture));
        glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(b.indexStart) * sizeof(uint32_t)));
    }
    if (sceneTexture) {  // the scene's next frame draws into it again
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GlRenderer::Impl::DrawWorldTexts(const Camera& cam, const DrawList2D* world, UiDepth depth) {
    worldTexts.Clear();
    RenderList::BuildWorldTexts(worldTexts);
    DrawUiList(worldTexts, cam.viewProjection(), depth);
    if (world) DrawUiList(*world, cam.viewProjection(), depth);
}

// Expands each line into two coloured vertices and draws them in one call: 3 lines become 6
// vertices, or 42 floats. The list is only read here, so every camera shows the same lines.
void GlRenderer::Impl::DrawDebugLines(const Camera& cam) {
    const auto& ls = Debug::lines();
    if (ls.empty()) return;
    lineData.clear();
    for (const Debug::Line& l : ls) {
        for (Vector3 p : {l.a, l.b})
            lineData.insert(lineData.end(), {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a});
    }
    glUseProgram(lines.id);
    Matrix4x4 vp = cam.viewProjection();
    Upload(&vp.m[0][0], lineLoc.viewProj);
    glBindVertexArray(lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(lineData.size() * sizeof(float)), lineData.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_LINES, 0, GLsizei(ls.size() * 2));
    glBindVertexArray(0);
}

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()), world_(&World::Get()) {
    // The window backend loads GL before it makes a renderer; any other maker gets a clear error.
    if (std::string missing; !LoadGlApi(missing)) throw std::runtime_error("no OpenGL ES: " + missing);
    impl_->Init();
    g_current = this;
    Application::SetScreenshotHandler(&SaveScreenshotPNG);  // lets code without GL take screenshots
}

// A renderer made later may have taken the place, and it must stay registered.
GlRenderer::~GlRenderer() {
    if (g_current == this) g_current = nullptr;
}

// Gives nullptr when there is no renderer, no world, or a different world from the one the
// renderer was made in. Exists is asked first, so Get runs only when there is a world.
GlRenderer* GlRenderer::Current() {
    if (g_current && World::Exists() && &World::Get() == g_current->world_) return g_current;
    return nullptr;
}

// Keeps a pointer, not a copy: the lists must stay alive for as long as Redraw or a screenshot may
// use them, or until the next Draw replaces them.
void GlRenderer::Draw(const DrawData2D& lists) {
    lists_ = &lists;
    Redraw();
}

void GlRenderer::Redraw() {
    stats_ = {};
    particleStats_ = {};
    if (!impl_->ok) return;
    int w = std::max(Screen::width(), 1), h = std::max(Screen::height(), 1);
    // A screen of more texels than allowed gets the scene drawn smaller, then scaled up onto it.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    int sw = w, sh = h;
    if (maxScenePixels_ > 0 && double(w) * h > maxScenePixels_) {
        const double scale = std::sqrt(double(maxScenePixels_) / (double(w) * h));
        sw = std::max(1, int(w * scale + 0.5));
        sh = std::max(1, int(h * scale + 0.5));
    }
    const bool scaled = (sw != w || sh != h) && impl_->SceneTarget(sw, sh);
    if (!scaled) {
        sw = w;
        sh = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scaled ? impl_->sceneFbo : GLuint(target));
    glViewport(0, 0, sw, sh);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);  // clockwise fronts in our left-handed frame stay clockwise on screen
    std::vector<Camera*> cams;
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (cams.empty() || cams.front()->clearFlags == CameraClearFlags::DepthOnly ||
        cams.front()->clearFlags == CameraClearFlags::Nothing) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // A scene drawn smaller gets its world texts after the copy, at the screen's resolution (sharp on
    // a phone of pixel ratio 3), against its depth; with several cameras they stay in the scene, where
    // each camera's texts meet that camera's depth.
    const bool textsAfterCopy = scaled && cams.size() == 1;
    for (Camera* cam : cams) {
        Camera::SetCurrent(cam);
        switch (cam->clearFlags) {
            case CameraClearFlags::SolidColor:
                glClearColor(cam->backgroundColor.r, cam->backgroundColor.g, cam->backgroundColor.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Skybox:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::DepthOnly:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing:
                break;
        }
        impl_->list.Build(*cam);
        // The sky goes behind the opaque meshes unless one of them does not write depth (a blended
        // material moved to an early queue), which a sky drawn later would cover: then it goes first.
        const bool sky = cam->clearFlags == CameraClearFlags::Skybox;
        const bool skyLast = impl_->OpaqueWritesDepth();
        if (sky && !skyLast) impl_->DrawSky(*cam, false);
        impl_->DrawBatches(*cam, false);
        if (sky && skyLast) impl_->DrawSky(*cam, true);
        impl_->DrawBatches(*cam, true);
        const RenderStats& s = impl_->list.stats();
        stats_.renderers += s.renderers;
        stats_.visible += s.visible;
        stats_.culled += s.culled;
        stats_.drawCalls += s.drawCalls;
        stats_.triangles += s.triangles;
        // Particles after the meshes: depth-tested against them, blended over them.
        impl_->particles.Build(*cam);
        impl_->particleGl.Draw(*cam, impl_->particles);
        const ParticleStats& ps = impl_->particles.stats();
        particleStats_.systems += ps.systems;
        particleStats_.culled += ps.culled;
        particleStats_.particles += ps.particles;
        particleStats_.drawCalls += ps.drawCalls;
        stats_.drawCalls += ps.drawCalls;
        if (!textsAfterCopy) impl_->DrawWorldTexts(*cam, lists_ ? &lists_->world : nullptr, UiDepth::Test);
        impl_->DrawDebugLines(*cam);
    }
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->sceneFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
        glBlitFramebuffer(0, 0, sw, sh, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
        glViewport(0, 0, w, h);
    }
    if (textsAfterCopy) {
        Camera::SetCurrent(cams.front());
        impl_->DrawWorldTexts(*cams.front(), lists_ ? &lists_->world : nullptr, UiDepth::SceneTexture);
    }
    Camera::SetCurrent(nullptr);
    if (lists_)
        impl_->DrawUiList(lists_->screen, Matrix4x4::Ortho(0, float(w), 0, float(h), -1, 1), UiDepth::None);
}

// Reads the framebuffer that is bound, so it belongs right after Redraw. Width and height are set
// even when it returns false; rgba is then left as it was.
bool GlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    width = std::max(Screen::width(), 1);
    height = std::max(Screen::height(), 1);
    std::vector<uint8_t> raw(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    rgba.resize(raw.size());
    size_t row = size_t(width) * 4;
    // Turns the rows over for image files, which start at the top: with a height of 1080, output
    // row 0 comes from GL row 1079.
    for (int y = 0; y < height; ++y)  // GL rows run bottom-up
        std::copy_n(&raw[size_t(height - 1 - y) * row], row, &rgba[size_t(y) * row]);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // a screenshot is opaque
    return true;
}

// Takes a picture of the current world's renderer and returns whether the file was written.
bool SaveScreenshotPNG(const std::string& path) {
    GlRenderer* r = GlRenderer::Current();
    if (!r) {
        Log::Error("Screenshot " + path + " not taken: no renderer");
        return false;
    }
    // Draws the frame again because the back buffer's content is not guaranteed after it has been
    // shown. It uses the 2D lists from the last Draw.
    r->Redraw();
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!r->ReadPixels(px, w, h)) {
        Log::Error("Screenshot " + path + " not taken: the frame could not be read");
        return false;
    }
    return WritePng(path, w, h, px.data());
}

}  // namespace eng
