#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A saved set of skin ids, as in "Bread, Tomato". It keeps the ids that this version's catalogue does not know.
class SkinIdList {
public:
    static SkinIdList Load(std::string_view key);
    void Save(std::string_view key) const;

    bool Contains(std::string_view id) const;
    /// Adds the id, without the blanks around it, or takes it out.
    void Set(std::string_view id, bool listed);

    const std::vector<std::string>& ids() const { return _ids; }

private:
    std::vector<std::string> _ids;
};
