#define SR_GL_API_DEFINITION
#include "engine/render/gl/GlApi.h"

#include "engine/core/SharedLibrary.h"

namespace eng {

#ifdef __EMSCRIPTEN__

bool LoadGlApi(std::string&) {
    return true;
}

#else

GlApi g_glApi;

bool LoadGlApi(std::string& error) {
    static LibraryOnce once;
    return once.Run(error, [](SharedLibrary& lib, std::string& failure) {
        return lib.Open("libGLESv2.so.2", failure)
#define SR_GL_BIND(name) &&lib.Bind(g_glApi.name, #name, failure)
            SR_GL_FUNCTIONS(SR_GL_BIND);
#undef SR_GL_BIND
    });
}

#endif

}  // namespace eng
