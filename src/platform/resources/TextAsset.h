#pragma once

#include "platform/resources/Resources.h"

/// A UTF-8 file in assets/text/, with the extension ".txt".
struct TextAsset {
    std::string name;
    std::string text;

    static Resource<TextAsset> Load(std::string_view name);
};
