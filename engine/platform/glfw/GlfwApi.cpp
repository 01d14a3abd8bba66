#define SR_GLFW_API_DEFINITION
#include "engine/platform/glfw/GlfwApi.h"

#include "engine/core/SharedLibrary.h"

namespace eng {

#ifdef __EMSCRIPTEN__

bool LoadGlfwApi(std::string&) {
    return true;
}

#else

GlfwApi g_glfwApi;

bool LoadGlfwApi(std::string& error) {
    static LibraryOnce once;
    return once.Run(error, [](SharedLibrary& lib, std::string& failure) {
        return lib.Open("libglfw.so.3", failure)
#define SR_GLFW_BIND(name) &&lib.Bind(g_glfwApi.name, #name, failure)
            SR_GLFW_FUNCTIONS(SR_GLFW_BIND);
#undef SR_GLFW_BIND
    });
}

#endif

}  // namespace eng
