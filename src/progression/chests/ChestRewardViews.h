#pragma once

#include "platform/canvas/Image.h"
#include "platform/scene/SceneObject.h"
#include "ui/widgets/UiLabel.h"

/// The coins found in a chest.
class CoinRewardView final : public Script {
public:
    void SetActive(bool active) { gameObject().SetActive(active); }
    void SetCoins(int32_t coins) { CoinLabel->Text(std::to_string(coins)); }

    void Bind(Fields& fields) override;

private:
    Handle<UiLabel> CoinLabel;
};

/// The picture of a skin found in a chest.
class SkinRewardView : public Script {
public:
    void SetActive(bool active) { gameObject().SetActive(active); }
    void SetIcon(Resource<Sprite> sprite) { Icon->sprite(std::move(sprite)); }

    void Bind(Fields& fields) override;

private:
    Handle<Image> Icon;
};

/// The picture of the skin that one of the chests holds.
class BestRewardView final : public SkinRewardView {};
