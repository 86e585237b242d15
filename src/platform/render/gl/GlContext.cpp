/*
 * Adopts the GLES context that is already current, or makes one without a surface through EGL, and
 * tells from the renderer's name whether drawing runs on the CPU. Only a context made here is torn
 * down by the destructor.
 */
#include "platform/render/gl/GlContext.h"

#include "platform/core/Error.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace {
/// Once Mesa's driver is unloaded, the leak checker reports memory of its that no suppression can name.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    // Runs after a context exists, so that the driver is among the loaded libraries. Reopening one
    // with RTLD_NOLOAD loads nothing new, but lets RTLD_NODELETE pin it.
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries)
        if (library.ends_with("_dri.so") || library.find("libEGL_mesa") != std::string::npos)
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
} // namespace

GlContext::GlContext() {
    // Without a current context, glGetString returns null.
    if (!glGetString(GL_VERSION))
        CreateOwn();
    KeepDriverLoaded();
}

GlContext::~GlContext() {
    if (!_context)
        return;
    // Released first, since EGL puts off destroying a context while it is current.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    eglTerminate(_display);
    eglReleaseThread();
}

void GlContext::CreateOwn() {
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!_display)
        _display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // If either call fails, `_context` stays null and the check below reports it.
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        Fail("There is no OpenGL ES 3 to draw with (EGL error {:#x})", eglGetError());
}

bool DrawsOnTheCpu(std::string_view renderer) {
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

bool DrawsOnTheCpu() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A null name counts as empty, and so as not drawing on the CPU.
    return DrawsOnTheCpu(renderer ? renderer : "");
}
