#include "platform/render/gl/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {
/// Any smaller, and the neighbours in an atlas would run into each other.
constexpr int SmallestSpriteLevel = 2;
constexpr int StripRows = 64;

/// Its colours must be premultiplied.
Picture Halved(const Picture& picture) {
    Picture half((picture.width + 1) / 2, (picture.height + 1) / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            half.at(x, y) = Color32::From(picture.Sample((Vector2(x, y) + 0.5f) / Vector2(half.width, half.height)));
    return half;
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
    if (copy.name == 0)
        copy.name = GlObject::NewTexture();
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (std::exchange(copy.version, texture.version()) != texture.version())
        Upload(texture);
}

RenderTarget& TextureStore::TargetOf(const Texture& renderTexture) {
    return CopyOf(renderTexture).target;
}

void TextureStore::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.owner.alive(); });
}

TextureStore::Copy& TextureStore::CopyOf(const Texture& texture) {
    Copy& copy = _copies[&texture];
    copy.owner = texture;
    return copy;
}

void TextureStore::Upload(const Texture& texture) {
    // A render texture that no camera has drawn yet is one clear pixel.
    static const Picture Blank(1, 1);
    Texture::Pixels held = texture.pixels();
    const Picture& picture = held.picture ? *held.picture : Blank;
    const auto premultiplied = [&](Color32 pixel) { return held.premultiplied ? pixel : pixel.Premultiplied(); };
    // GLES 3 promises only 2048 pixels a side, which is less than a page of the sprite atlas.
    if (std::max(picture.width, picture.height) > LargestTextureSide()) {
        Picture staged = picture;
        std::ranges::transform(staged.pixels, staged.pixels.begin(), premultiplied);
        while (std::max(staged.width, staged.height) > LargestTextureSide())
            staged = Halved(staged);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, staged.width, staged.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     staged.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     held.premultiplied ? picture.pixels.data() : nullptr);
        // A strip at a time, so that a page of the atlas is never held a third time at its full size.
        for (int row = 0; row < picture.height && !held.premultiplied; row += StripRows) {
            const int rows = std::min(StripRows, picture.height - row);
            const auto first = picture.pixels.begin() + static_cast<ptrdiff_t>(row) * picture.width;
            _strip.resize(static_cast<size_t>(rows) * picture.width);
            std::transform(first, first + static_cast<ptrdiff_t>(_strip.size()), _strip.begin(), premultiplied);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, picture.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, _strip.data());
        }
    }

    // The context holds its copy: the pixels go before the smaller levels are made, so as not to be held beside both.
    texture.Uploaded();
    held.picture.reset();

    if (texture.kind() == Texture::Kind::Tiled) {
        // Blending two levels would add a sixth to the time that a software rasteriser takes for a frame.
        SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
        glGenerateMipmap(GL_TEXTURE_2D);
    } else if (texture.kind() == Texture::Kind::Clamped) {
        SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestSpriteLevel);
        glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
}
