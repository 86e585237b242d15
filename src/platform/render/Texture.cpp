/*
 * Holds a texture's pixels between their source and the upload. A texture built from a file knows
 * its size at once but reads its pixels later, either through `ReadAhead` on a worker thread or in
 * `picture` on demand. `pixels` hands over whichever there is, and `Uploaded` then drops what the
 * file can give again. `Update` cuts the tie to the file.
 */
#include "platform/render/Texture.h"

#include "platform/core/Error.h"
#include "platform/render/RecordFile.h"

#include <algorithm>
#include <limits>

namespace {
struct RenderTextureRecord {
    Vector2Int size{256};

    void Bind(Fields& fields) {
        BIND(size);
        if (size.x <= 0 || size.y <= 0)
            fields.record().Fail("a render texture needs a width and a height");
    }
};
} // namespace

// The size comes from the member, since the parameter has been moved from by then; `_picture` must
// stay declared before `_size`.
Texture::Texture(Resource<Picture> picture, Kind kind)
    : _picture(std::move(picture)), _size(_picture->width, _picture->height), _kind(kind) {}

Texture::Texture(Picture picture, Kind kind) : Texture(std::make_shared<Picture>(std::move(picture)), kind) {}

Texture::Texture(std::filesystem::path file, Kind kind)
    : _file(std::move(file)), _size(Picture::SizeOfPng(_file)), _kind(kind) {}

Texture::Texture(Vector2Int size) : _size(size), _kind(Kind::Rendered) {
    Require(size.x > 0 && size.y > 0, "A render texture cannot be {} by {} pixels", size.x, size.y);
}

Resource<Texture> Texture::Load(std::string_view name) {
    if (const auto record = LoadRecordFile<RenderTextureRecord>("renders", "Renders/", name))
        return std::make_shared<RenderTexture>(record->size);
    const std::optional<std::filesystem::path> file = Picture::Find(name);
    if (!file)
        return nullptr;
    // Configurations name every texture they may show, most of which a run never does: the pixels are read when a
    // material or an image is given the texture, or else when it is drawn, and not kept once uploaded.
    return std::make_shared<Texture>(*file, name.starts_with("Textures/") ? Kind::Tiled : Kind::Clamped);
}

Resource<Picture> Texture::picture() const {
    if (!_picture && !_file.empty())
        _picture = std::make_shared<Picture>(Picture::ReadPng(_file));
    return _picture;
}

void Texture::ReadAhead() const {
    if (!_picture && !_file.empty() && !_reading.valid() && !_uploaded)
        _reading = std::async(std::launch::async, [file = _file, kind = _kind] {
            auto picture = std::make_shared<Picture>(Picture::ReadPng(file, Picture::Alpha::Premultiplied));
            std::vector<Picture> smaller = SmallerLevels(kind, *picture, Picture::Alpha::Premultiplied);
            return Pixels{std::move(picture), true, std::move(smaller)};
        });
}

Texture::Pixels Texture::pixels() const {
    // Taking the result empties the future, so a second call falls through to `picture`, marked as
    // not premultiplied. A read that failed on the worker throws here.
    if (_reading.valid())
        return _reading.get();
    return {picture(), false};
}

std::vector<Picture> Texture::SmallerLevels(Kind kind, const Picture& picture, Picture::Alpha alpha) {
    // A clamped 256 by 256 picture gets levels of 128 and 64; a tiled one goes on down to 1, which
    // makes eight. The other kinds get none.
    const size_t count = kind == Kind::Tiled     ? std::numeric_limits<size_t>::max()
                         : kind == Kind::Clamped ? SmallestSpriteLevel
                                                 : 0;
    std::vector<Picture> levels;
    for (const Picture* last = &picture; levels.size() < count && std::max(last->width, last->height) > 1;
         last = &levels.back())
        levels.push_back(last->Halved(levels.empty() ? alpha : Picture::Alpha::Premultiplied));
    return levels;
}

void Texture::Uploaded() const {
    _uploaded = true;
    // A picture given in memory has no file to come back from, so it stays.
    if (!_file.empty())
        _picture.reset();
}

void Texture::Update(Resource<Picture> picture) {
    Require(_kind != Kind::Rendered, "Only a camera draws into a render texture");
    _picture = std::move(picture);
    _file.clear();
    // Dropping a future from `std::async` waits for its worker to end, and an old read cannot turn
    // up later as the new pixels.
    _reading = {};
    _uploaded = false;
    _size = {_picture->width, _picture->height};
    ++_version;
}
