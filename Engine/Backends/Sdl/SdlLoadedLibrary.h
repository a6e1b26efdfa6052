#pragma once

namespace Quillbarrow::Engine {

// A shared library opened at run time by its soname rather than linked at start, so its
// dependencies are mapped only when something first needs it. The handle is kept for the
// process: opening the same soname again returns the same library.
class SdlLoadedLibrary {
public:
    // Throws std::runtime_error naming the library when it cannot be loaded.
    explicit SdlLoadedLibrary(const char* soname);

    // Points `function` at the library's `name`; throws std::runtime_error naming the library
    // and the function when it has none.
    template <typename Function>
    void Bind(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(Symbol(name));
    }

    // The functions `Functions` holds, bound from `soname` the first time they are asked for and
    // kept for the process; `bind` points each member at its function. Throws as above, and
    // tries again on the next call.
    template <typename Functions>
    static const Functions& Once(const char* soname,
                                 void (*bind)(const SdlLoadedLibrary&, Functions&)) {
        static const Functions functions = [&] {
            const SdlLoadedLibrary library(soname);
            Functions bound;
            bind(library, bound);
            return bound;
        }();
        return functions;
    }

private:
    void* Symbol(const char* name) const;

    const char* _soname;
    void* _handle;
};

}  // namespace Quillbarrow::Engine
