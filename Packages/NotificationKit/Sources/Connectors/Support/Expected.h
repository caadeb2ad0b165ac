#pragma once

#include <utility>
#include <variant>

// Either a value or the error that took its place; what the connectors' operations return
// instead of throwing. Default-constructs to a default value so it can be awaited.
template <typename T, typename E>
class Expected {
public:
    Expected() = default;
    Expected(T value) : m_result(std::in_place_index<0>, std::move(value)) {}
    Expected(E error) : m_result(std::in_place_index<1>, std::move(error)) {}

    bool hasValue() const { return m_result.index() == 0; }
    explicit operator bool() const { return hasValue(); }

    const T& value() const& { return std::get<0>(m_result); }
    T&& value() && { return std::get<0>(std::move(m_result)); }
    const T* operator->() const { return &value(); }
    const E& error() const { return std::get<1>(m_result); }

private:
    std::variant<T, E> m_result;
};

// Expected<void, E>: success carries nothing.
struct Done {
    friend bool operator==(Done, Done) = default;
};
