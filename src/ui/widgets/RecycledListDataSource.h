#pragma once

#include "model/Contexts.h"

/// A cell of a list, which shows one entity at a time.
class ICell {
public:
    virtual void Setup(Contexts& contexts, GameEntity entity) = 0;

protected:
    ~ICell() = default;
};

/// Fills the cells of a list that reuses them as it scrolls.
class RecycledListDataSource {
public:
    virtual ~RecycledListDataSource() = default;
    virtual void ProvideData(ICell& cell, int index) const = 0;
};

/// Fills them from a list of entities, which it shares with its maker.
class RecycledListArrayEntitySource final : public RecycledListDataSource {
public:
    explicit RecycledListArrayEntitySource(std::shared_ptr<const std::vector<GameEntity>> objectsToFill)
        : _objectsToFill(std::move(objectsToFill)) {}

    int Count() const { return static_cast<int>(_objectsToFill->size()); }
    GameEntity Item(int index) const { return _objectsToFill->at(static_cast<size_t>(index)); }
    void ProvideData(ICell& cell, int index) const override { cell.Setup(Contexts::sharedInstance(), Item(index)); }

private:
    std::shared_ptr<const std::vector<GameEntity>> _objectsToFill;
};

/// For cells that need nothing but their index.
class RecycledListSendIndexSource final : public RecycledListDataSource {
public:
    static const RecycledListSendIndexSource& Instance() { return Global<RecycledListSendIndexSource>(); }

    void ProvideData(ICell&, int) const override {}
};
