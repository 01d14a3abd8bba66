#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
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

GlRenderer* g_current = nullptr;

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    bool hasColors = false;
};

struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
};

struct MeshVertex {
    float pos[3], normal[3], uv[2], color[4];
};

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
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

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
    GLint mvp = -1, tex = -1;
};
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
    return program.Build(kMeshVertexShader, fragment.c_str(),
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
}

void MeshProgram::SetPassUniforms(const Camera& cam) const {
    Matrix4x4 vp = cam.viewProjection();
    Upload(&vp.m[0][0], loc.viewProj);
    const RenderEnvironment& env = RenderEnvironment::Current();
    Light* sun = Light::main();
    Vector3 dir = sun ? sun->transform().forward() : Vector3{0.3f, -1, 0.5f}.normalized();
    Color lc = sun ? sun->color * sun->intensity : Color(0, 0, 0, 1);
    glUniform3f(loc.toLight, -dir.x, -dir.y, -dir.z);
    glUniform3f(loc.lightColor, lc.r, lc.g, lc.b);
    glUniform3f(loc.ambient, env.ambientColor.r, env.ambientColor.g, env.ambientColor.b);
    Vector3 cp = cam.transform().position();
    glUniform3f(loc.camPos, cp.x, cp.y, cp.z);
    glUniform3f(loc.fogColor, env.fogColor.r, env.fogColor.g, env.fogColor.b);
    glUniform2f(loc.fog, env.fogEnd, 1.0f / std::max(env.fogEnd - env.fogStart, 0.001f));
    glUniform1i(loc.tex, 0);
}

struct GlRenderer::Impl {
    GlProgram ui, sky, lines;
    std::array<MeshProgram, kMeshVariants> meshPrograms;  // by the feature bits above
    uint64_t meshPass = 0;
    UiUniforms uiLoc;
    SkyUniforms skyLoc;
    LineUniforms lineLoc;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Texture*, GpuTexture> textures;
    GLuint instanceVbo = 0, uiVao = 0, uiVbo = 0, uiIbo = 0, skyVao = 0, lineVao = 0, lineVbo = 0;
    RenderList list;
    ParticleBatch particles;
    GlParticleRenderer particleGl;
    DrawList2D worldTexts;
    std::vector<float> lineData;
    std::vector<MeshVertex> scratch;
    std::vector<uint32_t> batchOrder;  // the batches of a pass in the order they are drawn
    std::vector<float> batchDistance;
    // The smaller target the scene is drawn into when the screen has more texels than allowed.
    GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
    int sceneW = 0, sceneH = 0;
    bool ok = false;

    bool Init();
    /// A colour and depth target of w x h for the scene; false when the GL cannot make one.
    bool SceneTarget(int w, int h);
    const GpuMesh& MeshFor(const Mesh& m);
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
    void DrawUiList(const DrawList2D& l, const Matrix4x4& mvp, bool depthTest);
    void DrawDebugLines(const Camera& cam);
};

bool GlRenderer::Impl::Init() {
    std::string err;
    bool built =
        meshPrograms[kLit | kFog].Build(kLit | kFog, err) &&
        ui.Build(kUiVertexShader, kUiFragmentShader, {{"uMVP", &uiLoc.mvp}, {"uTex", &uiLoc.tex}}, err) &&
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
    glGenBuffers(1, &instanceVbo);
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

const GpuMesh& GlRenderer::Impl::MeshFor(const Mesh& m) {
    GpuMesh& g = meshes[&m];
    if (g.version == m.version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    size_t n = m.vertices.size();
    scratch.resize(n);
    for (size_t i = 0; i < n; ++i) {
        MeshVertex& v = scratch[i];
        v.pos[0] = m.vertices[i].x, v.pos[1] = m.vertices[i].y, v.pos[2] = m.vertices[i].z;
        Vector3 nn = i < m.normals.size() ? m.normals[i] : Vector3{0, 1, 0};
        v.normal[0] = nn.x, v.normal[1] = nn.y, v.normal[2] = nn.z;
        Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2{};
        v.uv[0] = uv.x, v.uv[1] = uv.y;
        Color c = i < m.colors.size() ? m.colors[i] : Color::white();
        v.color[0] = c.r, v.color[1] = c.g, v.color[2] = c.b, v.color[3] = c.a;
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(n * sizeof(MeshVertex)), scratch.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei s = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(MeshVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    // Per-instance attributes come from the shared instance buffer; pointers are set per batch.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    for (GLuint a = 4; a < 10; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    g.version = m.version();
    return g;
}

GLuint GlRenderer::Impl::TextureFor(const Texture* t) {
    if (!t) t = Texture::White().get();
    GpuTexture& g = textures[t];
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    g.version = t->version();
    g.width = t->width();
    g.height = t->height();
    return g.id;
}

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
        glGenRenderbuffers(1, &sceneDepth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, sceneColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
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
    if (blended || !OpaqueWritesDepth()) return;
    const Vector3 eye = cam.transform().position();
    const auto& inst = list.instances();
    batchDistance.assign(batches.size(), 0.0f);
    for (uint32_t i : batchOrder) {
        const DrawBatch& b = batches[i];
        float sum = 0;
        for (uint32_t k = b.firstInstance; k < b.firstInstance + b.instanceCount; ++k) {
            const float(&t)[4] = inst[k].model.m[3];
            const float dx = t[0] - eye.x, dy = t[1] - eye.y, dz = t[2] - eye.z;
            sum += dx * dx + dy * dy + dz * dz;
        }
        batchDistance[i] = b.instanceCount ? sum / float(b.instanceCount) : 0.0f;
    }
    std::stable_sort(batchOrder.begin(), batchOrder.end(), [&](uint32_t a, uint32_t b) {
        if (batches[a].queue != batches[b].queue) return batches[a].queue < batches[b].queue;
        return batchDistance[a] < batchDistance[b];
    });
}

void GlRenderer::Impl::DrawBatches(const Camera& cam, bool blended) {
    const auto& inst = list.instances();
    if (inst.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    if (!blended)
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(inst.size() * sizeof(DrawInstance)), inst.data(),
                     GL_STREAM_DRAW);
    ++meshPass;
    const unsigned fog = RenderEnvironment::Current().fog ? kFog : 0;
    const MeshProgram* current = nullptr;
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    OrderBatches(cam, blended);
    for (uint32_t index : batchOrder) {
        const DrawBatch& b = list.batches()[index];
        const GpuMesh& g = MeshFor(*b.mesh);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        constexpr GLsizei s = sizeof(DrawInstance);
        size_t base = size_t(b.firstInstance) * sizeof(DrawInstance);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, s, reinterpret_cast<void*>(base + c * 16));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, s,
                              reinterpret_cast<void*>(base + offsetof(DrawInstance, color)));
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, s,
                              reinterpret_cast<void*>(base + offsetof(DrawInstance, emission)));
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
        uint32_t start = 0, count = uint32_t(b.mesh->indices.size());
        if (b.subMesh < b.mesh->subMeshes.size()) {
            start = b.mesh->subMeshes[b.subMesh].start;
            count = b.mesh->subMeshes[b.subMesh].count;
        }
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(size_t(start) * sizeof(uint32_t)),
                                GLsizei(b.instanceCount));
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void GlRenderer::Impl::DrawUiList(const DrawList2D& l, const Matrix4x4& mvp, bool depthTest) {
    if (l.empty()) return;
    glUseProgram(ui.id);
    Upload(&mvp.m[0][0], uiLoc.mvp);
    glUniform1i(uiLoc.tex, 0);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(l.vertices().size() * sizeof(UiVertex)), l.vertices().data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(l.indices().size() * sizeof(uint32_t)),
                 l.indices().data(), GL_STREAM_DRAW);
    if (depthTest)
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
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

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

GlRenderer::~GlRenderer() {
    if (g_current == this) g_current = nullptr;
}

GlRenderer* GlRenderer::Current() {
    if (g_current && World::Exists() && &World::Get() == g_current->world_) return g_current;
    return nullptr;
}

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
        impl_->worldTexts.Clear();
        RenderList::BuildWorldTexts(impl_->worldTexts);
        impl_->DrawUiList(impl_->worldTexts, cam->viewProjection(), true);
        if (lists_) impl_->DrawUiList(lists_->world, cam->viewProjection(), true);
        impl_->DrawDebugLines(*cam);
    }
    Camera::SetCurrent(nullptr);
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->sceneFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
        glBlitFramebuffer(0, 0, sw, sh, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
        glViewport(0, 0, w, h);
    }
    if (lists_) impl_->DrawUiList(lists_->screen, Matrix4x4::Ortho(0, float(w), 0, float(h), -1, 1), false);
}

bool GlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    width = std::max(Screen::width(), 1);
    height = std::max(Screen::height(), 1);
    std::vector<uint8_t> raw(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    rgba.resize(raw.size());
    size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y)  // GL rows run bottom-up
        std::copy_n(&raw[size_t(height - 1 - y) * row], row, &rgba[size_t(y) * row]);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // a screenshot is opaque
    return true;
}

bool SaveScreenshotPNG(const std::string& path) {
    GlRenderer* r = GlRenderer::Current();
    if (!r) {
        Log::Error("Screenshot " + path + " not taken: no renderer");
        return false;
    }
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
