#include "platform/render/gl/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>
#include <span>

namespace {
constexpr int StripRows = 64;

/// Into storage made for it.
void UploadLevel(int level, const Picture& picture) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

/// Hands `upload` the picture a strip of rows at a time, with the first row's number, so that what it makes of the
/// pixels is never held at the picture's full size.
template <class Upload>
void ForEachStrip(const Picture& picture, Upload upload) {
    for (int row = 0; row < picture.height; row += StripRows) {
        const int rows = std::min(StripRows, picture.height - row);
        const auto first = picture.pixels.begin() + static_cast<ptrdiff_t>(row) * picture.width;
        upload(row, std::span(first, static_cast<size_t>(rows) * picture.width));
    }
}

int LargestTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}
} // namespace

void TextureStore::Bind(const Texture& texture, int unit) {
    Copy& copy = CopyOf(texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    if (copy.target.texture() != 0) {
        glBindTexture(GL_TEXTURE_2D, copy.target.texture());
        return;
    }
    if (std::exchange(copy.version, texture.version()) != texture.version())
        Upload(texture, copy);
    else
        glBindTexture(GL_TEXTURE_2D, copy.name);
}

RenderTarget& TextureStore::TargetOf(const Texture& renderTexture, RenderTarget::Depth depth) {
    Copy& copy = CopyOf(renderTexture);
    if (copy.target.texture() == 0)
        copy.target = RenderTarget(depth);
    return copy.target;
}

void TextureStore::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.owner.alive(); });
}

void TextureStore::Rest(std::span<const CameraPass> drawing) {
    for (auto& [texture, copy] : _copies)
        if (copy.target.texture() != 0 &&
            std::ranges::none_of(drawing, [&](const CameraPass& pass) { return pass.target.get() == texture; }))
            copy.target.Rest();
}

TextureStore::Copy& TextureStore::CopyOf(const Texture& texture) {
    Copy& copy = _copies[&texture];
    copy.owner = texture;
    return copy;
}

void TextureStore::Upload(const Texture& texture, Copy& copy) {
    // A render texture that no camera has drawn yet is one clear pixel.
    static const Picture Blank(1, 1);
    Texture::Pixels held = texture.pixels();
    const Picture& picture = held.picture ? *held.picture : Blank;
    const auto premultiplied = [&](Color32 pixel) { return held.premultiplied ? pixel : pixel.Premultiplied(); };
    std::vector<Picture> smaller = std::move(held.smaller);
    // GLES 3 promises only 2048 pixels a side, which is less than a page of the sprite atlas.
    std::optional<Picture> staged;
    if (std::max(picture.width, picture.height) > LargestTextureSide()) {
        staged = picture;
        std::ranges::transform(staged->pixels, staged->pixels.begin(), premultiplied);
        while (std::max(staged->width, staged->height) > LargestTextureSide())
            staged = staged->Halved(Picture::Alpha::Premultiplied);
        smaller = Texture::SmallerLevels(texture.kind(), *staged, Picture::Alpha::Premultiplied);
    } else if (smaller.empty()) {
        smaller = Texture::SmallerLevels(texture.kind(), picture,
                                         held.premultiplied ? Picture::Alpha::Premultiplied : Picture::Alpha::Straight);
    }
    const Picture& shown = staged ? *staged : picture;
    const Vector2Int size(shown.width, shown.height);
    const bool field = texture.kind() == Texture::Kind::Field;
    // Storage of a fixed size is made once with all its levels. Levels added to a texture that has only its first
    // make the driver move it whole into a new one and hold both meanwhile: twice an atlas page at its peak.
    if (copy.name == 0 || copy.size != size) {
        copy.name = GlObject::NewTexture();
        copy.size = size;
        glBindTexture(GL_TEXTURE_2D, copy.name);
        glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(smaller.size()) + 1, field ? GL_R8 : GL_RGBA8, size.x,
                       size.y);
        // A distance field is read from its alpha alone, and that is all that the context keeps of it.
        if (field)
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glBindTexture(GL_TEXTURE_2D, copy.name);
    }
    if (field) {
        UploadAlpha(shown);
    } else if (staged || held.premultiplied) {
        UploadLevel(0, shown);
    } else {
        // So that a page of the atlas is never held a third time at its full size.
        ForEachStrip(picture, [&](int row, std::span<const Color32> strip) {
            _strip.resize(strip.size());
            std::ranges::transform(strip, _strip.begin(), premultiplied);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, picture.width, static_cast<int>(strip.size()) / picture.width,
                            GL_RGBA, GL_UNSIGNED_BYTE, _strip.data());
        });
    }

    // The context holds its copy: the pixels go before the smaller levels are handed over, so as not to be held
    // beside all of them.
    texture.Uploaded();
    held.picture.reset();
    staged.reset();
    for (size_t level = 0; level < smaller.size(); ++level)
        UploadLevel(static_cast<int>(level) + 1, smaller[level]);

    if (texture.kind() == Texture::Kind::Tiled) {
        // Blending two levels would add a sixth to the time that a software rasteriser takes for a frame.
        SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    } else if (texture.kind() == Texture::Kind::Clamped) {
        SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    } else {
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
}

void TextureStore::UploadAlpha(const Picture& picture) {
    // Rows of one part a pixel need not start on a word.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    ForEachStrip(picture, [&](int row, std::span<const Color32> strip) {
        _alphas.resize(strip.size());
        std::ranges::transform(strip, _alphas.begin(), &Color32::a);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, picture.width, static_cast<int>(strip.size()) / picture.width, GL_RED,
                        GL_UNSIGNED_BYTE, _alphas.data());
    });
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}
