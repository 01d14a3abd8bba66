#pragma once
// The OpenGL ES 3 functions the renderer calls, taken from libGLESv2 when the first window opens
// rather than linked, so that a headless run never maps the GL libraries. Include after
// <GLES3/gl3.h>: from here on each gl name below calls through the loaded table. The browser build
// links WebGL as before (no table).
#include <GLES3/gl3.h>

#include <string>

namespace eng {

/// Loads the functions (once for the process); false, with `error` naming what is missing.
bool LoadGlApi(std::string& error);

}  // namespace eng

#ifndef __EMSCRIPTEN__

// clang-format off
#define SR_GL_FUNCTIONS(X) \
    X(glActiveTexture) \
    X(glAttachShader) \
    X(glBindBuffer) \
    X(glBindBufferRange) \
    X(glBindFramebuffer) \
    X(glBindRenderbuffer) \
    X(glBindTexture) \
    X(glBindVertexArray) \
    X(glBlendFunc) \
    X(glBlendFuncSeparate) \
    X(glBlitFramebuffer) \
    X(glBufferData) \
    X(glBufferSubData) \
    X(glCheckFramebufferStatus) \
    X(glClear) \
    X(glClearColor) \
    X(glCompileShader) \
    X(glCreateProgram) \
    X(glCreateShader) \
    X(glCullFace) \
    X(glDeleteShader) \
    X(glDepthFunc) \
    X(glDepthMask) \
    X(glDisable) \
    X(glDrawArrays) \
    X(glDrawElements) \
    X(glEnable) \
    X(glEnableVertexAttribArray) \
    X(glFramebufferRenderbuffer) \
    X(glFramebufferTexture2D) \
    X(glFrontFace) \
    X(glGenBuffers) \
    X(glGenFramebuffers) \
    X(glGenRenderbuffers) \
    X(glGenTextures) \
    X(glGenVertexArrays) \
    X(glGetError) \
    X(glGetIntegerv) \
    X(glGetProgramInfoLog) \
    X(glGetProgramiv) \
    X(glGetShaderInfoLog) \
    X(glGetShaderiv) \
    X(glGetUniformBlockIndex) \
    X(glGetUniformLocation) \
    X(glLinkProgram) \
    X(glPixelStorei) \
    X(glReadPixels) \
    X(glRenderbufferStorage) \
    X(glShaderSource) \
    X(glTexImage2D) \
    X(glTexParameteri) \
    X(glTexSubImage2D) \
    X(glUniform1f) \
    X(glUniform1i) \
    X(glUniform2f) \
    X(glUniform3f) \
    X(glUniformBlockBinding) \
    X(glUniformMatrix4fv) \
    X(glUseProgram) \
    X(glVertexAttribPointer) \
    X(glViewport)
// clang-format on

namespace eng {

/// The loaded functions, one pointer per name of SR_GL_FUNCTIONS.
struct GlApi {
#define SR_GL_DECLARE(name) decltype(&::name) name = nullptr;
    SR_GL_FUNCTIONS(SR_GL_DECLARE)
#undef SR_GL_DECLARE
};
extern GlApi g_glApi;

}  // namespace eng

#ifndef SR_GL_API_DEFINITION
// clang-format off
#define glActiveTexture (::eng::g_glApi.glActiveTexture)
#define glAttachShader (::eng::g_glApi.glAttachShader)
#define glBindBuffer (::eng::g_glApi.glBindBuffer)
#define glBindBufferRange (::eng::g_glApi.glBindBufferRange)
#define glBindFramebuffer (::eng::g_glApi.glBindFramebuffer)
#define glBindRenderbuffer (::eng::g_glApi.glBindRenderbuffer)
#define glBindTexture (::eng::g_glApi.glBindTexture)
#define glBindVertexArray (::eng::g_glApi.glBindVertexArray)
#define glBlendFunc (::eng::g_glApi.glBlendFunc)
#define glBlendFuncSeparate (::eng::g_glApi.glBlendFuncSeparate)
#define glBlitFramebuffer (::eng::g_glApi.glBlitFramebuffer)
#define glBufferData (::eng::g_glApi.glBufferData)
#define glBufferSubData (::eng::g_glApi.glBufferSubData)
#define glCheckFramebufferStatus (::eng::g_glApi.glCheckFramebufferStatus)
#define glClear (::eng::g_glApi.glClear)
#define glClearColor (::eng::g_glApi.glClearColor)
#define glCompileShader (::eng::g_glApi.glCompileShader)
#define glCreateProgram (::eng::g_glApi.glCreateProgram)
#define glCreateShader (::eng::g_glApi.glCreateShader)
#define glCullFace (::eng::g_glApi.glCullFace)
#define glDeleteShader (::eng::g_glApi.glDeleteShader)
#define glDepthFunc (::eng::g_glApi.glDepthFunc)
#define glDepthMask (::eng::g_glApi.glDepthMask)
#define glDisable (::eng::g_glApi.glDisable)
#define glDrawArrays (::eng::g_glApi.glDrawArrays)
#define glDrawElements (::eng::g_glApi.glDrawElements)
#define glEnable (::eng::g_glApi.glEnable)
#define glEnableVertexAttribArray (::eng::g_glApi.glEnableVertexAttribArray)
#define glFramebufferRenderbuffer (::eng::g_glApi.glFramebufferRenderbuffer)
#define glFramebufferTexture2D (::eng::g_glApi.glFramebufferTexture2D)
#define glFrontFace (::eng::g_glApi.glFrontFace)
#define glGenBuffers (::eng::g_glApi.glGenBuffers)
#define glGenFramebuffers (::eng::g_glApi.glGenFramebuffers)
#define glGenRenderbuffers (::eng::g_glApi.glGenRenderbuffers)
#define glGenTextures (::eng::g_glApi.glGenTextures)
#define glGenVertexArrays (::eng::g_glApi.glGenVertexArrays)
#define glGetError (::eng::g_glApi.glGetError)
#define glGetIntegerv (::eng::g_glApi.glGetIntegerv)
#define glGetProgramInfoLog (::eng::g_glApi.glGetProgramInfoLog)
#define glGetProgramiv (::eng::g_glApi.glGetProgramiv)
#define glGetShaderInfoLog (::eng::g_glApi.glGetShaderInfoLog)
#define glGetShaderiv (::eng::g_glApi.glGetShaderiv)
#define glGetUniformBlockIndex (::eng::g_glApi.glGetUniformBlockIndex)
#define glGetUniformLocation (::eng::g_glApi.glGetUniformLocation)
#define glLinkProgram (::eng::g_glApi.glLinkProgram)
#define glPixelStorei (::eng::g_glApi.glPixelStorei)
#define glReadPixels (::eng::g_glApi.glReadPixels)
#define glRenderbufferStorage (::eng::g_glApi.glRenderbufferStorage)
#define glShaderSource (::eng::g_glApi.glShaderSource)
#define glTexImage2D (::eng::g_glApi.glTexImage2D)
#define glTexParameteri (::eng::g_glApi.glTexParameteri)
#define glTexSubImage2D (::eng::g_glApi.glTexSubImage2D)
#define glUniform1f (::eng::g_glApi.glUniform1f)
#define glUniform1i (::eng::g_glApi.glUniform1i)
#define glUniform2f (::eng::g_glApi.glUniform2f)
#define glUniform3f (::eng::g_glApi.glUniform3f)
#define glUniformBlockBinding (::eng::g_glApi.glUniformBlockBinding)
#define glUniformMatrix4fv (::eng::g_glApi.glUniformMatrix4fv)
#define glUseProgram (::eng::g_glApi.glUseProgram)
#define glVertexAttribPointer (::eng::g_glApi.glVertexAttribPointer)
#define glViewport (::eng::g_glApi.glViewport)
// clang-format on
#endif

#endif
