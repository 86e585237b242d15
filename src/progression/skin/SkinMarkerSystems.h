// What the skin button and the skin screen show for each type of skin: a price, and two markers that ask for a visit.
#pragma once

#include "model/System.h"

/// Brings something up to date for every type of skin, when the game comes up and on each trigger.
class SkinTypesSystem : public GameReactiveSystem {
public:
    void Initialize() final;

protected:
    using GameReactiveSystem::GameReactiveSystem;

    virtual void Update(const std::string& type) = 0;

private:
    void Execute(const GameEntities&) final;

    std::vector<std::string> _types;
};

/// `SkinCost`: the price of the next `Money` skin.
class SkinCostSystem final : public SkinTypesSystem {
public:
    explicit SkinCostSystem(Contexts& contexts)
        : SkinTypesSystem(contexts, GameMatcher::SkinUnlocked.AddedOrRemoved()) {}

private:
    void Update(const std::string& type) override;
};

/// `UnseenThemes`: fewer skins have been seen than unlocked.
class UnseenSkinsSystem final : public SkinTypesSystem {
public:
    explicit UnseenSkinsSystem(Contexts& contexts)
        : SkinTypesSystem(contexts,
                          {GameMatcher::SkinUnlocked.AddedOrRemoved(), GameMatcher::SkinSeen.AddedOrRemoved()}) {}

private:
    void Update(const std::string& type) override;
};

/// `CanPurchaseTheme`: at the last change of the balance, it paid for a locked `Money` skin.
class SkinCanPurchaseSystem final : public SkinTypesSystem {
public:
    explicit SkinCanPurchaseSystem(Contexts& contexts) : SkinTypesSystem(contexts, GameMatcher::Currency) {}

private:
    void Update(const std::string& type) override;
};
