#pragma once

#include "platform/resources/Fields.h"

/// One of a scene object's 32 layers.
class SingleLayer {
public:
    static constexpr int32_t Count = 32;

    /// The bit of `layer`, which is taken modulo 32.
    static constexpr uint32_t MaskOf(int32_t layer) { return 1u << (static_cast<uint32_t>(layer) % Count); }

    int32_t LayerIndex() const { return _layerIndex; }

    /// Ignores a number that is no layer.
    void LayerIndex(int32_t value) {
        if (value >= 0 && value < Count)
            _layerIndex = value;
    }

    uint32_t Mask() const { return MaskOf(_layerIndex); }
    void Bind(Fields& fields) { BIND(_layerIndex); }

private:
    int32_t _layerIndex = 0;
};

namespace LayerMaskExtensions {

constexpr bool ContainsLayer(uint32_t layerMask, int32_t layer) {
    return (layerMask & SingleLayer::MaskOf(layer)) != 0;
}

} // namespace LayerMaskExtensions
