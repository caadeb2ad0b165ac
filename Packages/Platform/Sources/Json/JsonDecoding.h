#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <utility>
#include <variant>

// Why a JSON value could not be read as a record.
struct DecodingError {
    enum class Kind { TypeMismatch, KeyNotFound, ValueNotFound, DataCorrupted };
    Kind kind = Kind::DataCorrupted;
    QString description;

    static DecodingError typeMismatch(const QString& description) { return {Kind::TypeMismatch, description}; }
    static DecodingError keyNotFound(const QString& key);
    static DecodingError valueNotFound(const QString& key);
    static DecodingError dataCorrupted(const QString& description) { return {Kind::DataCorrupted, description}; }
};

// Either a decoded value or the reason it could not be decoded; readers of our JSON
// files return this instead of throwing.
template <typename T>
class Decoded {
public:
    Decoded(T value) : m_result(std::move(value)) {}
    Decoded(DecodingError error) : m_result(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_result); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(m_result); }
    T&& value() && { return std::get<T>(std::move(m_result)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }
    const DecodingError& error() const { return std::get<DecodingError>(m_result); }

    // The value, or nothing when decoding failed.
    std::optional<T> toOptional() const& { return ok() ? std::optional<T>(value()) : std::nullopt; }

private:
    std::variant<T, DecodingError> m_result;
};

// Reads the fields of one JSON object and remembers the first failure, so a record reader
// can read every field in a row and check once: required keys must be present and not
// null; optional keys read as absent when missing or null; every value must have the
// expected type. Once a read has failed, later reads return defaults.
class JsonObjectReader {
public:
    // Fails at once with a type mismatch when `value` is not an object.
    explicit JsonObjectReader(const QJsonValue& value, const QString& what = QString());

    bool failed() const { return m_error.has_value(); }
    const DecodingError& error() const { return *m_error; }
    const QJsonObject& object() const { return m_object; }

    QString string(const QString& key);
    std::optional<QString> optionalString(const QString& key);
    bool boolean(const QString& key);
    std::optional<bool> optionalBoolean(const QString& key);
    double number(const QString& key);
    QStringList stringArray(const QString& key);
    QJsonArray array(const QString& key);
    // A URL written as its absolute text; text that does not form a URL fails.
    QUrl url(const QString& key);
    std::optional<QUrl> optionalUrl(const QString& key);
    // A nested value that must be present and not null (read by its own reader).
    QJsonValue required(const QString& key);
    // A nested value, or nothing when missing or null.
    std::optional<QJsonValue> optional(const QString& key);

    // Adopts the failure of a nested read (only the first failure is kept).
    void fail(const DecodingError& error);
    // The result of a nested read, keeping its failure; nothing when it failed.
    template <typename T>
    std::optional<T> take(const Decoded<T>& decoded)
    {
        if (!decoded.ok()) {
            fail(decoded.error());
            return std::nullopt;
        }
        return decoded.value();
    }

private:
    std::optional<QJsonValue> present(const QString& key, bool required);
    bool expect(bool matches, const QString& key, const char* typeName);

    QJsonObject m_object;
    std::optional<DecodingError> m_error;
};

namespace JsonDecoding {

// The description of a failure to find exactly one case key in a variant's object.
inline const QString invalidNumberOfKeys = QStringLiteral("Invalid number of keys found, expected one.");

// Reads the object form of a variant: exactly one of `caseNames` must be a key of `value`
// (other keys are ignored). Gives that case name and its value, which must be an object.
struct VariantCase {
    QString name;
    QJsonObject payload;
};
Decoded<VariantCase> variantCase(const QJsonValue& value, const QStringList& caseNames);

// A URL from its absolute text, or nothing when the text does not form one.
std::optional<QUrl> urlFromText(const QString& text);
// The absolute text that `urlFromText` reads back as the same URL.
QString urlText(const QUrl& url);

}
