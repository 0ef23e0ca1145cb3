#include "colour/LittleCms.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace {

// The shared object of LittleCMS 2, by the name its package installs: the loader finds it where
// it would find a library the program is linked to.
constexpr const char* kLibrary = "liblcms2.so.2";

std::runtime_error LoadError(const std::string& what)
{
    const char* reason = dlerror();
    return std::runtime_error("LittleCMS: " + what + (reason ? std::string(": ") + reason : std::string()));
}

template <class Function>
void Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        throw LoadError(std::string("no ") + name);
}

TLittleCms Open()
{
    // Never closed: the transform made from it lives until the program ends.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw LoadError(std::string("cannot open ") + kLibrary);
    TLittleCms cms{};
    Resolve(library, "cmsCreate_sRGBProfile", cms.createSrgbProfile);
    Resolve(library, "cmsCreateLab4Profile", cms.createLab4Profile);
    Resolve(library, "cmsCreateTransform", cms.createTransform);
    Resolve(library, "cmsCloseProfile", cms.closeProfile);
    Resolve(library, "cmsDoTransform", cms.doTransform);
    Resolve(library, "cmsDeleteTransform", cms.deleteTransform);
    Resolve(library, "cmsCIE2000DeltaE", cms.cie2000DeltaE);
    return cms;
}

}  // namespace

const TLittleCms& LittleCms()
{
    static const TLittleCms cms = Open();
    return cms;
}
