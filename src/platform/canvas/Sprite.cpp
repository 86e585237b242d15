#include "platform/canvas/Sprite.h"

#include "platform/canvas/CanvasScaler.h"
#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/core/Screen.h"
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

/// The baker's list: a line for each sprite with its name, page, place, size, border, opaque part and reach.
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
                               sprite.opaquePart >> sprite.reach;) {
            if (!pages[page])
                atlas->pages.push_back(pages[page] = std::make_shared<Sprite::Page>(file->parent_path() / page));
            sprite.page = pages[page];
            atlas->sprites[sprite.name] = sprite;
        }
        Require(lines.eof(), "{}: is not a list of sprites", file->string());
        return atlas;
    }
};

/// The build bakes the sprites at the reference screen's size and at half of it, each set with its sizes in reference
/// units, so that a layout is the same with either.
struct SpriteSet {
    float scale;
    std::string_view atlas;
};
constexpr std::array<SpriteSet, 2> SpriteSets{{{0.5f, "sprites-half"}, {1, "sprites"}}};

/// The set that the screen draws its sprites from. It keeps its atlas loaded for the whole run.
struct ChosenSet {
    const SpriteSet* set = nullptr;
    Resource<SpriteAtlas> atlas;
};

float ScreenScale() {
    const Screen& screen = Screen::Instance();
    return CanvasScaler::ScaleFactor(Vector2(screen.width, screen.height));
}

/// The smallest set that is not smaller than the screen shows it, so that no more pixels are decoded and kept than are
/// drawn; the largest for a screen larger still. A smaller set counts only beside the largest, so that a folder that
/// brings an atlas of its own is never mixed with the build's.
const SpriteSet& SetFor(float scale) {
    const SpriteSet& largest = SpriteSets.back();
    const std::optional<std::filesystem::path> reference = Resources::Find("atlas", largest.atlas, ".list");
    const auto beside = [&](const SpriteSet& set) {
        if (&set == &largest)
            return true;
        const std::optional<std::filesystem::path> list = Resources::Find("atlas", set.atlas, ".list");
        return reference && list && list->parent_path() == reference->parent_path();
    };
    const auto fits =
        std::ranges::find_if(SpriteSets, [&](const SpriteSet& set) { return set.scale >= scale && beside(set); });
    return fits != SpriteSets.end() ? *fits : largest;
}

/// The chosen set's atlas. A screen that has grown past the set chosen for it gets a larger set for the sprites that
/// it loads from then on; those loaded already keep theirs.
const Resource<SpriteAtlas>& ChosenAtlas() {
    ChosenSet& chosen = Global<ChosenSet>();
    const float scale = ScreenScale();
    if (!chosen.set || (chosen.set->scale < scale && chosen.set != &SpriteSets.back())) {
        const SpriteSet& fits = SetFor(scale);
        if (!chosen.set || fits.scale > chosen.set->scale)
            chosen = {&fits, Resources::Load<SpriteAtlas>(fits.atlas)};
    }
    return chosen.atlas;
}

} // namespace

Resource<Sprite> Sprite::Load(std::string_view name) {
    // A sprite keeps its atlas loaded, so that all of them go on sharing its pages.
    if (const Resource<SpriteAtlas>& atlas = ChosenAtlas())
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
    if (const Resource<SpriteAtlas>& atlas = ChosenAtlas())
        for (const Resource<Page>& page : atlas->pages)
            page->Open()->ReadAhead();
}

const Resource<Texture>& Sprite::texture() const {
    return page->Open();
}
