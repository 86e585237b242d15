#pragma once

/// A screen or popup whose buttons work only while it is up.
class IModalDelegate {
public:
    /// Called when a show or a resume has finished.
    virtual void AddListeners() = 0;
    /// Called when a hide or a suspend begins.
    virtual void RemoveListeners() = 0;

protected:
    ~IModalDelegate() = default;
};
