#pragma once

#include "model/config/SearchableAsset.h"
#include "platform/math/Vector.h"

#include <vector>

struct Sprite;

/// The stores for which pictures are captured.
enum class ResolutionPlatform { Android, iOS };

/// The picture sizes that one store asks for.
struct PlatformResolutionsConfig {
    ResolutionPlatform Platform = ResolutionPlatform::Android;
    std::vector<Vector2Int> Resolutions;

    void Bind(Fields& fields);
};

/// The look and motion of the finger that stands for the pointer in a captured video.
struct VideoFingerConfig {
    Resource<Sprite> FingerSprite;
    float FingerSize = 0;
    float FingerRotation = 0;
    float FingerDownSize = 0;
    float FingerClickSpeed = 0;
    float FingerSmoothTime = 0;

    void Bind(Fields& fields);
};

/// Settings for capturing store pictures and videos. The game does not read them.
class ArtToolsAssetConfig final : public SearchableAsset<ArtToolsAssetConfig> {
public:
    const std::vector<PlatformResolutionsConfig>& Platforms() const { return _platforms; }
    void Platforms(std::vector<PlatformResolutionsConfig> value) { _platforms = std::move(value); }

    int32_t TotalFingerCount() const { return static_cast<int32_t>(_videoFingers.size()); }
    int32_t VideoFingerIndex() const { return _videoFingerIndex; }
    void VideoFingerIndex(int32_t value) { _videoFingerIndex = value; }

    /// Of the selected finger. Each throws while `VideoFingerIndex` is outside the list.
    const Resource<Sprite>& FingerSprite() const { return _videoFingers.at(_videoFingerIndex).FingerSprite; }
    float FingerSize() const { return _videoFingers.at(_videoFingerIndex).FingerSize; }
    void FingerSize(float value) { _videoFingers.at(_videoFingerIndex).FingerSize = value; }
    float FingerRotation() const { return _videoFingers.at(_videoFingerIndex).FingerRotation; }
    void FingerRotation(float value) { _videoFingers.at(_videoFingerIndex).FingerRotation = value; }
    float FingerDownSize() const { return _videoFingers.at(_videoFingerIndex).FingerDownSize; }
    void FingerDownSize(float value) { _videoFingers.at(_videoFingerIndex).FingerDownSize = value; }
    float FingerClickSpeed() const { return _videoFingers.at(_videoFingerIndex).FingerClickSpeed; }
    void FingerClickSpeed(float value) { _videoFingers.at(_videoFingerIndex).FingerClickSpeed = value; }
    float FingerSmoothTime() const { return _videoFingers.at(_videoFingerIndex).FingerSmoothTime; }
    void FingerSmoothTime(float value) { _videoFingers.at(_videoFingerIndex).FingerSmoothTime = value; }

    void Bind(Fields& fields);

private:
    std::vector<PlatformResolutionsConfig> _platforms;
    std::vector<VideoFingerConfig> _videoFingers;
    int32_t _videoFingerIndex = 0;
};
