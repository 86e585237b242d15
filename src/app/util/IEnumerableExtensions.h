/*
 * Filters a range by key while it is being walked. Distinct wraps the source in a view, and the
 * view's iterators step over elements whose key they have met before. Each iterator owns its set
 * of met keys but reaches the source and the selector through a pointer to the view, so the view
 * must outlive its iterators and must not move meanwhile.
 */
#pragma once

#include <functional>
#include <ranges>
#include <unordered_set>

namespace IEnumerableExtensions {

/// What `Distinct` answers. Each walk starts afresh, and reads the source only as far as it goes.
template <std::ranges::view Source, class KeySelector>
class DistinctView {
public:
    class Iterator {
    public:
        using difference_type = std::ptrdiff_t;
        using value_type = std::ranges::range_value_t<Source>;

        explicit Iterator(DistinctView& view) : _view(&view), _position(std::ranges::begin(view._source)) {
            SkipSeen();
        }

        decltype(auto) operator*() const { return *_position; }
        bool operator==(std::default_sentinel_t) const { return _position == std::ranges::end(_view->_source); }
        void operator++(int) { ++*this; }

        Iterator& operator++() {
            ++_position;
            SkipSeen();
            return *this;
        }

    private:
        void SkipSeen() {
            // The end test comes first, so the position is not read at the end. For keys 1, 1, 2
            // the second 1 fails to insert and is stepped over.
            while (*this != std::default_sentinel && !_seen.insert(std::invoke(_view->_key, *_position)).second)
                ++_position;
        }

        DistinctView* _view;
        std::ranges::iterator_t<Source> _position;
        std::unordered_set<std::remove_cvref_t<std::invoke_result_t<KeySelector&, value_type&>>> _seen;
    };

    DistinctView(Source source, KeySelector key) : _source(std::move(source)), _key(std::move(key)) {}

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Source _source;
    KeySelector _key;
};

/// The first element of `source` for each key, in order.
template <std::ranges::viewable_range Source, class KeySelector>
auto Distinct(Source&& source, KeySelector keySelector) {
    // A named container is referred to, not copied, and must outlive the view; a temporary one is
    // moved into it.
    return DistinctView(std::views::all(std::forward<Source>(source)), std::move(keySelector));
}

} // namespace IEnumerableExtensions
