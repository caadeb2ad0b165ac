#pragma once

#include <QByteArray>
#include <QString>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// A JSON value that keeps the order in which an object's keys were added. QJsonObject sorts
// its keys, but our files list the keys of a record in field order, so records are written
// through this type. Reading goes through QJsonDocument, where key order does not matter.
class OrderedJson {
public:
    enum class Type { Null, Bool, Number, Integer, String, Array, Object };

    OrderedJson() = default; // null
    OrderedJson(std::nullptr_t) {}
    OrderedJson(bool value) : m_type(Type::Bool), m_bool(value) {}
    OrderedJson(double value) : m_type(Type::Number), m_number(value) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    OrderedJson(I value) : m_type(Type::Integer), m_integer(std::int64_t(value)) {}
    OrderedJson(const QString& value) : m_type(Type::String), m_string(value) {}
    OrderedJson(QLatin1String value) : OrderedJson(QString(value)) {}
    OrderedJson(const char* utf8) : OrderedJson(QString::fromUtf8(utf8)) {}

    static OrderedJson object() { return OrderedJson(Type::Object); }
    static OrderedJson array() { return OrderedJson(Type::Array); }
    static OrderedJson array(std::initializer_list<OrderedJson> elements);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }

    // Objects: adds `key` at the end (a repeated key is written twice; callers add each once).
    OrderedJson& insert(const QString& key, OrderedJson value);
    // Objects: adds `key` only when `value` holds something; for fields left out when absent.
    template <typename T, typename Convert>
    OrderedJson& insertIfPresent(const QString& key, const std::optional<T>& value, Convert convert)
    {
        if (value)
            insert(key, convert(*value));
        return *this;
    }
    template <typename T>
    OrderedJson& insertIfPresent(const QString& key, const std::optional<T>& value)
    {
        if (value)
            insert(key, OrderedJson(*value));
        return *this;
    }
    // Arrays: adds `value` at the end.
    OrderedJson& append(OrderedJson value);

    // Elements of an array, or values of an object, in order.
    const std::vector<OrderedJson>& elements() const { return m_elements; }
    // Keys of an object, in the order they were added.
    const std::vector<QString>& keys() const { return m_keys; }

    // Compact UTF-8 JSON text. Numbers use the shortest text that reads back as the same
    // double; a number that is not finite has no JSON form and is written as null.
    QByteArray toJson() const;

private:
    explicit OrderedJson(Type type) : m_type(type) {}
    void write(QByteArray& out) const;

    Type m_type = Type::Null;
    bool m_bool = false;
    double m_number = 0;
    std::int64_t m_integer = 0;
    QString m_string;
    std::vector<QString> m_keys;          // objects only, parallel to m_elements
    std::vector<OrderedJson> m_elements;  // array elements or object values
};
