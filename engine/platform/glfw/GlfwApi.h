#pragma once
// The GLFW functions the window backend calls, taken from libglfw when the first window opens rather
// than linked, so that a headless run never maps GLFW and the X11 libraries under it. Include after
// <GLFW/glfw3.h>: from here on each glfw name below calls through the loaded table. The browser
// build links Emscripten's GLFW as before (no table).
#include <GLFW/glfw3.h>

#include <string>

namespace eng {

/// Loads the functions (once for the process); false, with `error` naming what is missing.
bool LoadGlfwApi(std::string& error);

}  // namespace eng

#ifndef __EMSCRIPTEN__

// clang-format off
#define SR_GLFW_FUNCTIONS(X) \
    X(glfwCreateWindow) \
    X(glfwDefaultWindowHints) \
    X(glfwDestroyWindow) \
    X(glfwGetCursorPos) \
    X(glfwGetFramebufferSize) \
    X(glfwGetPrimaryMonitor) \
    X(glfwGetTime) \
    X(glfwGetVideoMode) \
    X(glfwGetWindowAttrib) \
    X(glfwGetWindowMonitor) \
    X(glfwGetWindowPos) \
    X(glfwGetWindowSize) \
    X(glfwInit) \
    X(glfwMakeContextCurrent) \
    X(glfwPollEvents) \
    X(glfwSetCharCallback) \
    X(glfwSetCursorPosCallback) \
    X(glfwSetErrorCallback) \
    X(glfwSetKeyCallback) \
    X(glfwSetMouseButtonCallback) \
    X(glfwSetWindowMonitor) \
    X(glfwSwapBuffers) \
    X(glfwSwapInterval) \
    X(glfwTerminate) \
    X(glfwWindowHint) \
    X(glfwWindowShouldClose)
// clang-format on

namespace eng {

/// The loaded functions, one pointer per name of SR_GLFW_FUNCTIONS.
struct GlfwApi {
#define SR_GLFW_DECLARE(name) decltype(&::name) name = nullptr;
    SR_GLFW_FUNCTIONS(SR_GLFW_DECLARE)
#undef SR_GLFW_DECLARE
};
extern GlfwApi g_glfwApi;

}  // namespace eng

#ifndef SR_GLFW_API_DEFINITION
// clang-format off
#define glfwCreateWindow (::eng::g_glfwApi.glfwCreateWindow)
#define glfwDefaultWindowHints (::eng::g_glfwApi.glfwDefaultWindowHints)
#define glfwDestroyWindow (::eng::g_glfwApi.glfwDestroyWindow)
#define glfwGetCursorPos (::eng::g_glfwApi.glfwGetCursorPos)
#define glfwGetFramebufferSize (::eng::g_glfwApi.glfwGetFramebufferSize)
#define glfwGetPrimaryMonitor (::eng::g_glfwApi.glfwGetPrimaryMonitor)
#define glfwGetTime (::eng::g_glfwApi.glfwGetTime)
#define glfwGetVideoMode (::eng::g_glfwApi.glfwGetVideoMode)
#define glfwGetWindowAttrib (::eng::g_glfwApi.glfwGetWindowAttrib)
#define glfwGetWindowMonitor (::eng::g_glfwApi.glfwGetWindowMonitor)
#define glfwGetWindowPos (::eng::g_glfwApi.glfwGetWindowPos)
#define glfwGetWindowSize (::eng::g_glfwApi.glfwGetWindowSize)
#define glfwInit (::eng::g_glfwApi.glfwInit)
#define glfwMakeContextCurrent (::eng::g_glfwApi.glfwMakeContextCurrent)
#define glfwPollEvents (::eng::g_glfwApi.glfwPollEvents)
#define glfwSetCharCallback (::eng::g_glfwApi.glfwSetCharCallback)
#define glfwSetCursorPosCallback (::eng::g_glfwApi.glfwSetCursorPosCallback)
#define glfwSetErrorCallback (::eng::g_glfwApi.glfwSetErrorCallback)
#define glfwSetKeyCallback (::eng::g_glfwApi.glfwSetKeyCallback)
#define glfwSetMouseButtonCallback (::eng::g_glfwApi.glfwSetMouseButtonCallback)
#define glfwSetWindowMonitor (::eng::g_glfwApi.glfwSetWindowMonitor)
#define glfwSwapBuffers (::eng::g_glfwApi.glfwSwapBuffers)
#define glfwSwapInterval (::eng::g_glfwApi.glfwSwapInterval)
#define glfwTerminate (::eng::g_glfwApi.glfwTerminate)
#define glfwWindowHint (::eng::g_glfwApi.glfwWindowHint)
#define glfwWindowShouldClose (::eng::g_glfwApi.glfwWindowShouldClose)
// clang-format on
#endif

#endif
