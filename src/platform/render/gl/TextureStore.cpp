#include "platform/render/gl/TextureStore.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {
constexpr int StripRows = 64;

void UploadLevel(int level, const Picture& picture) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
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
    std::vector<Picture> smaller = std::move(held.smaller);
    // GLES 3 promises only 2048 pixels a side, which is less than a page of the sprite atlas.
    if (std::max(picture.width, picture.height) > LargestTextureSide()) {
        Picture staged = picture;
        std::ranges::transform(staged.pixels, staged.pixels.begin(), premultiplied);
        while (std::max(staged.width, staged.height) > LargestTextureSide())
            staged = staged.Halved(Picture::Alpha::Premultiplied);
        UploadLevel(0, staged);
        smaller = Texture::SmallerLevels(texture.kind(), staged, Picture::Alpha::Premultiplied);
    } else {
        if (held.premultiplied)
            UploadLevel(0, picture);
        else
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
        // A strip at a time, so that a page of the atlas is never held a third time at its full size.
        for (int row = 0; row < picture.height && !held.premultiplied; row += StripRows) {
            const int rows = std::min(StripRows, picture.height - row);
            const auto first = picture.pixels.begin() + static_cast<ptrdiff_t>(row) * picture.width;
            _strip.resize(static_cast<size_t>(rows) * picture.width);
            std::transform(first, first + static_cast<ptrdiff_t>(_strip.size()), _strip.begin(), premultiplied);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, picture.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, _strip.data());
        }
        if (smaller.empty())
            smaller = Texture::SmallerLevels(
                texture.kind(), picture, held.premultiplied ? Picture::Alpha::Premultiplied : Picture::Alpha::Straight);
    }

    // The context holds its copy: the pixels go before the smaller levels are handed over, so as not to be held
    // beside all of them.
    texture.Uploaded();
    held.picture.reset();
    for (size_t level = 0; level < smaller.size(); ++level)
        UploadLevel(static_cast<int>(level) + 1, smaller[level]);

    if (texture.kind() == Texture::Kind::Tiled) {
        // Blending two levels would add a sixth to the time that a software rasteriser takes for a frame.
        SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    } else if (texture.kind() == Texture::Kind::Clamped) {
        SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(smaller.size()));
    } else {
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
}
