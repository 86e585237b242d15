#pragma once

#include "platform/resources/Resources.h"

/// A Theora video: assets/videos/<name>.ogv. It stays in its file, from which a player streams it.
struct VideoClip {
    std::filesystem::path file;

    static Resource<VideoClip> Load(std::string_view name) {
        const auto found = Resources::Find("videos", name, ".ogv");
        return found ? std::make_shared<const VideoClip>(VideoClip{*found}) : nullptr;
    }
};
