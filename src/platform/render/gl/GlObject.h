#pragma once

#include <cstdint>
#include <utility>

/// Owns one object of the graphics context, and converts to its name.
class GlObject {
public:
    GlObject() = default;
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    static GlObject NewBuffer();
    static GlObject NewVertexArray();
    static GlObject NewTexture();
    static GlObject NewRenderbuffer();
    static GlObject NewFramebuffer();
    static GlObject NewProgram();

    operator uint32_t() const { return _name; }

private:
    using Destroy = void (*)(int count, const uint32_t* names);

    GlObject(void (*generate)(int count, uint32_t* names), Destroy destroy) : _destroy(destroy) { generate(1, &_name); }

    uint32_t _name = 0;
    Destroy _destroy = nullptr;
};

/// Points an attribute of the bound vertex array into the bound buffer. Bytes are read as 0 to 1.
void PointAttribute(uint32_t location, int parts, uint32_t type, size_t stride, size_t offset);

/// Sets how the bound texture is read.
void SetSampling(int minifyingFilter, int wrap);
