#define SR_OPENAL_API_DEFINITION
#include "engine/audio/OpenAlApi.h"

#include "engine/core/SharedLibrary.h"

namespace eng {

OpenAlApi g_openAlApi;

bool LoadOpenAlApi(std::string& error) {
    static LibraryOnce once;
    return once.Run(error, [](SharedLibrary& lib, std::string& failure) {
        return lib.Open("libopenal.so.1", failure)
#define SR_OPENAL_BIND(name) &&lib.Bind(g_openAlApi.name, #name, failure)
            SR_OPENAL_FUNCTIONS(SR_OPENAL_BIND);
#undef SR_OPENAL_BIND
    });
}

}  // namespace eng
