/*
 * Makes GL objects and deletes each with the function stored beside its name, so that one
 * destructor serves every kind; the two helpers at the end act on whatever is bound.
 */
#include "platform/render/gl/GlObject.h"

#include <GLES3/gl3.h>

// Swapping hands the former object to `other`, whose destructor deletes it. A target just made
// hands over 0, for which nothing is deleted.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(_name, other._name);
    std::swap(_destroy, other._destroy);
    return *this;
}

GlObject::~GlObject() {
    if (_name != 0)
        _destroy(1, &_name);
}

GlObject GlObject::NewBuffer() {
    return {glGenBuffers, glDeleteBuffers};
}

GlObject GlObject::NewVertexArray() {
    return {glGenVertexArrays, glDeleteVertexArrays};
}

GlObject GlObject::NewTexture() {
    return {glGenTextures, glDeleteTextures};
}

GlObject GlObject::NewRenderbuffer() {
    return {glGenRenderbuffers, glDeleteRenderbuffers};
}

GlObject GlObject::NewFramebuffer() {
    return {glGenFramebuffers, glDeleteFramebuffers};
}

GlObject GlObject::NewProgram() {
    // GL makes and deletes programs singly, so these wrap its calls in the shape of the other
    // pairs; the count they ignore is 1.
    return {[](int, uint32_t* name) { *name = glCreateProgram(); },
            [](int, const uint32_t* name) { glDeleteProgram(*name); }};
}

void PointAttribute(uint32_t location, int parts, uint32_t type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, parts, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void SetSampling(int minifyingFilter, int wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyingFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
