#pragma once

#include "platform/core/Lifetime.h"
#include "platform/mesh/Picture.h"
#include "platform/resources/Resources.h"

#include <future>

/// Pixels to draw with. A texture needs no graphics context: it is uploaded when it is first drawn.
class Texture : public Tracked {
public:
    enum class Kind {
        /// Colours that repeat outside 0..1, for models.
        Tiled,
        /// Colours whose edge goes on outside 0..1, for sprites and pictures.
        Clamped,
        /// A distance field in the alpha part: 0.5 on the outline and more inside.
        Field,
        /// Drawn by a camera; see `RenderTexture`.
        Rendered
    };

    explicit Texture(Resource<Picture> picture, Kind kind = Kind::Clamped);
    explicit Texture(Picture picture, Kind kind = Kind::Clamped);
    /// The pixels of a PNG file, which are read when they are needed and let go of once they are uploaded, so that a
    /// large page of pictures is not held twice. Throws, naming the file, when it is no PNG.
    Texture(std::filesystem::path file, Kind kind);

    /// The render texture of that name, or else the PNG file that `Picture::Load` would read, tiled when it is one of
    /// "Textures/". Its pixels are read ahead when a material or an image is given it, or else when drawn.
    static Resource<Texture> Load(std::string_view name);

    int width() const { return _size.x; }
    int height() const { return _size.y; }
    Kind kind() const { return _kind; }

    /// Null for a render texture.
    Resource<Picture> picture() const;
    /// What the context uploads: pixels read ahead come with their colours premultiplied already, and with their
    /// smaller levels.
    struct Pixels {
        Resource<Picture> picture;
        bool premultiplied = false;
        std::vector<Picture> smaller;
    };
    /// Any smaller, and the neighbours in an atlas would run into each other.
    static constexpr int SmallestSpriteLevel = 2;
    /// The levels below `picture` that the context samples a texture of `kind` from, each half the last: down to one
    /// pixel for a tiled texture, and to `SmallestSpriteLevel` for a clamped one. Made here, since a software
    /// rasteriser takes several times as long to make them itself.
    static std::vector<Picture> SmallerLevels(Kind kind, const Picture& picture, Picture::Alpha alpha);
    /// The pixels read ahead, once, or else `picture()`.
    Pixels pixels() const;
    /// Starts reading the pixels of its file on a worker thread, premultiplying them and making their smaller levels,
    /// for a host that will soon draw them. Once a context holds them, only a new context reads them again, when it
    /// draws them.
    void ReadAhead() const;
    /// Lets go of pixels that can be read again from their file. The context calls it once it holds its copy.
    void Uploaded() const;
    /// Shows another picture, of any size, or the same one after a change. The next frame that shows it is drawn anew.
    void Update(Resource<Picture> picture);
    /// Rises with every update.
    uint32_t version() const { return _version; }

protected:
    explicit Texture(Vector2Int size);

private:
    mutable Resource<Picture> _picture;
    std::filesystem::path _file;
    mutable std::future<Pixels> _reading;
    mutable bool _uploaded = false;
    Vector2Int _size;
    Kind _kind;
    uint32_t _version = 1;
};

/// A texture that a camera draws into. It is transparent where nothing was drawn, and keeps its last picture.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Vector2Int size) : Texture(size) {}
};
