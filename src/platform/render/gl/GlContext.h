#pragma once

#include <string_view>

/// Sees to it that a GLES 3 context is current: the window's when there is one, or else its own, without a display.
class GlContext {
public:
    /// Throws when no context can be had.
    GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

private:
    void CreateOwn();

    void* _display = nullptr;
    void* _context = nullptr;
};

/// Whether a context whose renderer has this name draws on the CPU, where four samples a pixel cost several times one.
bool DrawsOnTheCpu(std::string_view renderer);
/// The same of the context that is current.
bool DrawsOnTheCpu();
