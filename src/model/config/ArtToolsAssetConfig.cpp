/*
 * Binds the capture settings, from the whole asset down to one finger, to named fields.
 */
#include "model/config/ArtToolsAssetConfig.h"

#include "platform/canvas/Sprite.h"
#include "platform/resources/Fields.h"

BINDABLE_ENUM(ResolutionPlatform, Android, iOS);

void PlatformResolutionsConfig::Bind(Fields& fields) {
    BIND(Platform, Resolutions);
}

void VideoFingerConfig::Bind(Fields& fields) {
    BIND(FingerSprite, FingerSize, FingerRotation, FingerDownSize, FingerClickSpeed, FingerSmoothTime);
}

void ArtToolsAssetConfig::Bind(Fields& fields) {
    // Named by hand, as the private members' leading underscores are not part of the field names.
    fields("Platforms", _platforms);
    fields("VideoFingers", _videoFingers);
    fields("VideoFingerIndex", _videoFingerIndex);
}
