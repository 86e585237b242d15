#pragma once

#include "model/Contexts.h"
#include "model/skin/SkinData.h"
#include "platform/core/Error.h"

#include <span>

/// Questions about the skin catalogue, answered from the skins' entities as they are now. Skins come in their unlock
/// order, and those of equal order as the catalogue lists them.
class SkinService {
public:
    using Skins = std::vector<std::shared_ptr<SkinData>>;
    using Filter = std::function<bool(GameEntity)>;

    /// Each type once, in catalogue order.
    static std::vector<std::string> GetSkinTypes();
    /// The id's place in the configured order, or -1. The first order that is not empty holds until the app ends.
    static int32_t GetSkinUnlockOrder(std::string_view skinId);

    static Skins GetAllSkins(std::string_view skinType);
    static Skins GetAllSkinsByType(SkinUnlockType unlockType);

    static Skins GetLockedSkins(std::string_view skinType, SkinUnlockType unlockType);
    static Skins GetLockedSkins(SkinUnlockType unlockType);
    static Skins GetLockedSkins(SkinUnlockType unlockType, const Filter& filter);
    /// Among those ids, of which unknown ones are skipped. Equal orders keep the order of the ids.
    static Skins GetLockedSkins(std::span<const std::string> skinIds, SkinUnlockType unlockType);

    static Skins GetUnlockedSkins(std::string_view skinType, SkinUnlockType unlockType);
    /// Leaves out the skins whose `UnlockedByDefault` equals `isDefault`: true gives those that the player earned.
    static Skins GetUnlockedSkins(std::string_view skinType, SkinUnlockType unlockType, bool isDefault);

    /// Any of the answers above as records of a derived class, which they must all be.
    template <class Record>
    static std::vector<std::shared_ptr<Record>> As(const Skins& skins) {
        std::vector<std::shared_ptr<Record>> records;
        for (const std::shared_ptr<SkinData>& skin : skins) {
            records.push_back(std::dynamic_pointer_cast<Record>(skin));
            Require(records.back() != nullptr, "The skin {} is of another class than was asked for.", skin->Id);
        }
        return records;
    }
};
