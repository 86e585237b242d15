/*
 * Turns a comma-separated setting into a list of distinct ids and back. Loading passes each piece
 * through `Set`, so trimming and the check for duplicates apply to saved text as well.
 */
#include "progression/skin/SkinIdList.h"

#include "platform/storage/Settings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>

SkinIdList SkinIdList::Load(std::string_view key) {
    SkinIdList list;
    const std::string text = Settings::GetString(key);
    // `Save` joins with a comma and a blank, but the split is at the comma alone; `Set` drops the
    // blank.
    for (const auto piece : std::views::split(text, ','))
        list.Set(std::string_view(piece.begin(), piece.end()), true);
    return list;
}

void SkinIdList::Save(std::string_view key) const {
    Settings::SetString(key, fmt::format("{}", fmt::join(_ids, ", ")));
}

bool SkinIdList::Contains(std::string_view id) const {
    return std::ranges::find(_ids, id) != _ids.end();
}

void SkinIdList::Set(std::string_view id, bool listed) {
    constexpr std::string_view Blanks = " \t\r\n";
    id.remove_prefix(std::min(id.find_first_not_of(Blanks), id.size()));
    // For an id of blanks only, `find_last_not_of` gives `npos`, and adding 1 wraps to 0: the id
    // becomes empty and is not added.
    id = id.substr(0, id.find_last_not_of(Blanks) + 1);
    if (!listed)
        std::erase(_ids, id);
    else if (!id.empty() && !Contains(id))
        _ids.emplace_back(id);
}
