/*
 * Opens a shared library and looks up its functions by name, turning either failure into an
 * exception.
 */
#include "Engine/Backends/Sdl/SdlLoadedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Quillbarrow::Engine {

// RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load and
// not a later call.
SdlLoadedLibrary::SdlLoadedLibrary(const char* soname)
    : _soname(soname), _handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle) {
        throw std::runtime_error(std::string("cannot load ") + soname + ": " + dlerror());
    }
}

void* SdlLoadedLibrary::Symbol(const char* name) const {
    void* symbol = dlsym(_handle, name);
    if (!symbol) {
        throw std::runtime_error(std::string(_soname) + " has no " + name);
    }
    return symbol;
}

}  // namespace Quillbarrow::Engine
