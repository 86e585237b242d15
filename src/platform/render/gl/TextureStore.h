#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/RenderTarget.h"

#include <span>
#include <unordered_map>

/// The context's copies of the textures, with their colours multiplied by alpha so that edges filter cleanly.
class TextureStore {
public:
    /// Uploads the texture if need be, and binds it to a unit.
    void Bind(const Texture& texture, int unit);
    /// The target of a render texture, which tests depth as `depth` says from when it is first asked for.
    RenderTarget& TargetOf(const Texture& renderTexture, RenderTarget::Depth depth = RenderTarget::Depth::Tested);

    /// Drops the copies of textures that are gone. Call it before each drawing, since addresses are used again.
    void Sweep();
    /// Lets the render textures that none of these passes draws into rest, as they hold their pictures.
    void Rest(std::span<const CameraPass> drawing);

private:
    struct Copy {
        Lifetime owner;
        uint32_t version = 0;
        GlObject name;
        /// Of the storage that `name` has.
        Vector2Int size;
        RenderTarget target;
    };

    Copy& CopyOf(const Texture& texture);
    void Upload(const Texture& texture, Copy& copy);
    /// Into the bound texture, which has one part a pixel.
    void UploadAlpha(const Picture& picture);

    std::unordered_map<const Texture*, Copy> _copies;
    /// The part of a picture being uploaded, premultiplied.
    std::vector<Color32> _strip;
    std::vector<uint8_t> _alphas;
};
