#include "platform/canvas/Sprite.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/math/RectMath.h"
#include "platform/render/Texture.h"

#include <fstream>
#include <iomanip>
#include <map>

struct Sprite::Page {
    std::filesystem::path file;
    mutable Resource<Texture> texture;

    /// Makes the texture on first use; its pixels are read later still.
    const Resource<Texture>& Open() const {
        if (!texture)
            texture = std::make_shared<Texture>(file, Texture::Kind::Clamped);
        return texture;
    }
};

namespace {

/// The baker's list: a line for each sprite with its name, page, place, size, border and whether it is opaque.
struct SpriteAtlas {
    std::map<std::string, Sprite, std::less<>> sprites;
    std::vector<Resource<Sprite::Page>> pages;

    static Resource<SpriteAtlas> Load(std::string_view name) {
        const std::optional<std::filesystem::path> file = Resources::Find("atlas", name, ".list");
        if (!file)
            return nullptr;
        const auto atlas = std::make_shared<SpriteAtlas>();
        std::map<std::string, Resource<Sprite::Page>> pages;
        std::ifstream lines(*file);
        Sprite sprite;
        Padding& border = sprite.border;
        for (std::string page; lines >> std::quoted(sprite.name) >> page >> sprite.uv >> sprite.size.x >>
                               sprite.size.y >> border.left >> border.top >> border.right >> border.bottom >>
                               sprite.opaque;) {
            if (!pages[page])
                atlas->pages.push_back(pages[page] = std::make_shared<Sprite::Page>(file->parent_path() / page));
            sprite.page = pages[page];
            atlas->sprites[sprite.name] = sprite;
        }
        Require(lines.eof(), "{}: is not a list of sprites", file->string());
        return atlas;
    }
};

/// The atlas that a host reads ahead, kept loaded for the whole run.
struct ReadAtlas {
    Resource<SpriteAtlas> atlas;
};

} // namespace

Resource<Sprite> Sprite::Load(std::string_view name) {
    // A sprite keeps its atlas loaded, so that all of them go on sharing its pages.
    if (const Resource<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("sprites"))
        if (const auto found = atlas->sprites.find(name); found != atlas->sprites.end())
            return {std::make_shared<Resource<SpriteAtlas>>(atlas), &found->second};

    const Resource<Texture> whole = Resources::Load<Texture>(name);
    if (!whole)
        return nullptr;
    return std::make_shared<Sprite>(Sprite{.name = std::string(name),
                                           .size = Vector2(whole->width(), whole->height()),
                                           .page = std::make_shared<Page>(Page{.texture = whole})});
}

void Sprite::ReadAhead() {
    const Resource<SpriteAtlas>& atlas = Global<ReadAtlas>().atlas = Resources::Load<SpriteAtlas>("sprites");
    if (atlas)
        for (const Resource<Page>& page : atlas->pages)
            page->Open()->ReadAhead();
}

const Resource<Texture>& Sprite::texture() const {
    return page->Open();
}
