#pragma once

#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <vector>

/// Text with its markup read: `<color=#RRGGBB>`, `<link="id">` and `<u>`, each with its closing tag. Any other angle
/// bracket is plain text.
struct RichText {
    struct Style {
        /// Replaces the label's colour.
        std::optional<Color> color;
        /// An index into `links`, or -1.
        int link = -1;
        bool underlined = false;
    };

    struct Link {
        std::string id, text;
    };

    std::u32string characters;
    /// One for each character.
    std::vector<Style> styles;
    std::vector<Link> links;

    /// Replaces the content, keeping the memory. Without `markup` no tag is read.
    void Read(std::string_view utf8, bool markup);

private:
    /// Changes `style` as the tag between the angle brackets says. False when it is no tag of ours.
    bool Apply(std::string_view tag, Style& style, std::vector<Color>& colors);
};
