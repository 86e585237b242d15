#pragma once

#include "platform/resources/Fields.h"

/// Reads a record that several holders will share.
template <class T>
requires requires(T& record, Fields& fields) {
    record.Bind(fields);
}
struct ValueReader<std::shared_ptr<T>> {
    static void Read(const Value& value, std::shared_ptr<T>& target, const Fields& fields) {
        target = std::make_shared<T>();
        ValueReader<T>::Read(value, *target, fields);
    }
};
