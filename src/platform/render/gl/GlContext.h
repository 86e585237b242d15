#pragma once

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
