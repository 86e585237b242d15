#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ecs {

/// What a context needs to know of a record's type. A flag has no state, and so none of the operations.
struct RecordType {
    std::string_view name;
    const std::type_info* id = nullptr;
    void* (*make)() = nullptr;
    void (*clear)(void*) = nullptr;
    void (*destroy)(void*) = nullptr;

    template <class Record>
    static constexpr RecordType Of(std::string_view name) {
        if constexpr (std::is_empty_v<Record>)
            return {name, &typeid(Record)};
        else
            return {name, &typeid(Record), Make<Record>, Clear<Record>, Destroy<Record>};
    }

private:
    template <class Record>
    static void* Make() {
        return new Record();
    }

    template <class Record>
    static void Clear(void* record) {
        *static_cast<Record*>(record) = Record();
    }

    template <class Record>
    static void Destroy(void* record) {
        delete static_cast<Record*>(record);
    }
};

/// The spare records of one slot.
class RecordPool {
public:
    explicit RecordPool(const RecordType& type) : _type(&type) {}
    RecordPool(RecordPool&&) = default;

    ~RecordPool() {
        for (void* record : _spares)
            _type->destroy(record);
    }

    const RecordType& type() const { return *_type; }

    /// A record with default values. All holders of a flag get the same address, which is never read.
    void* Take() {
        if (_spares.empty())
            return _type->make ? _type->make() : this;
        void* record = _spares.back();
        _spares.pop_back();
        return record;
    }

    /// Lets go of what the record holds, and keeps it.
    void Return(void* record) {
        if (!_type->make)
            return;
        _type->clear(record);
        _spares.push_back(record);
    }

private:
    const RecordType* _type;
    std::vector<void*> _spares;
};

} // namespace ecs
