#pragma once

#include "model/System.h"

/// Reports each selection that differs from the one last reported: when the game comes up, and on request.
class TrackSkinSelectedSystem final : public GameReactiveSystem {
public:
    explicit TrackSkinSelectedSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::SkinChangedTrackRequest) {}

    void Initialize() override { ReportChanges(); }

private:
    void Execute(const GameEntities& requests) override;
    void ReportChanges();
};

/// Reports each unlock, but not those that are only being loaded.
class TrackSkinUnlockedSystem final : public GameReactiveSystem {
public:
    explicit TrackSkinUnlockedSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::SkinUnlocked) {}

private:
    bool Filter(GameEntity skin) override;
    void Execute(const GameEntities& skins) override;
};
