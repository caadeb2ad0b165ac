/*
 * Reads typed fields out of a JSON object and turns what does not fit into a DecodingError.
 * JsonObjectReader does not stop its caller at a bad field: it keeps the first error, and from
 * then on each read returns an empty fallback. Callers can thus read all fields in a row, but must
 * check for failure before using any of them. The typed readers go through present(), which
 * settles absence and null, and then expect(), which settles the type. The functions in
 * JsonDecoding handle variants and URL text without a reader.
 */
#include "Json/JsonDecoding.h"

DecodingError DecodingError::keyNotFound(const QString& key)
{
    return {Kind::KeyNotFound, QStringLiteral("No value associated with key \"%1\".").arg(key)};
}

DecodingError DecodingError::valueNotFound(const QString& key)
{
    return {Kind::ValueNotFound, QStringLiteral("Expected a value for key \"%1\" but found null.").arg(key)};
}

// A value that is not an object leaves m_object empty with the error already set, so later reads
// report this mismatch and not a missing key.
JsonObjectReader::JsonObjectReader(const QJsonValue& value, const QString& what)
{
    if (value.isObject())
        m_object = value.toObject();
    else
        fail(DecodingError::typeMismatch(
            QStringLiteral("Expected to decode %1 as an object but found another value.")
                .arg(what.isEmpty() ? QStringLiteral("a record") : what)));
}

void JsonObjectReader::fail(const DecodingError& error)
{
    // Later errors are dropped, so the one reported belongs to the first field that failed in
    // reading order.
    if (!m_error)
        m_error = error;
}

std::optional<QJsonValue> JsonObjectReader::present(const QString& key, bool required)
{
    if (failed())
        return std::nullopt;
    const auto it = m_object.constFind(key);
    if (it == m_object.constEnd() || it->isUndefined()) {
        if (required)
            fail(DecodingError::keyNotFound(key));
        return std::nullopt;
    }
    // For an optional field null counts as absent. For a required one it is a different error from
    // a missing key.
    if (it->isNull()) {
        if (required)
            fail(DecodingError::valueNotFound(key));
        return std::nullopt;
    }
    return *it;
}

// Hands the check's result back so that readers can chain it after testing that a value is
// present; the value is dereferenced only once both hold.
bool JsonObjectReader::expect(bool matches, const QString& key, const char* typeName)
{
    if (!matches)
        fail(DecodingError::typeMismatch(
            QStringLiteral("Expected to decode %1 for key \"%2\" but found another type.")
                .arg(QLatin1String(typeName), key)));
    return matches;
}

QString JsonObjectReader::string(const QString& key)
{
    const auto value = present(key, true);
    return value && expect(value->isString(), key, "a string") ? value->toString() : QString();
}

std::optional<QString> JsonObjectReader::optionalString(const QString& key)
{
    const auto value = present(key, false);
    // Optional covers absence and null only: a number under this key fails the whole reader.
    if (value && expect(value->isString(), key, "a string"))
        return value->toString();
    return std::nullopt;
}

bool JsonObjectReader::boolean(const QString& key)
{
    const auto value = present(key, true);
    // False is also the fallback after an error, so it means a stored false only while the reader
    // has not failed.
    return value && expect(value->isBool(), key, "a boolean") && value->toBool();
}

std::optional<bool> JsonObjectReader::optionalBoolean(const QString& key)
{
    const auto value = present(key, false);
    if (value && expect(value->isBool(), key, "a boolean"))
        return value->toBool();
    return std::nullopt;
}

double JsonObjectReader::number(const QString& key)
{
    const auto value = present(key, true);
    return value && expect(value->isDouble(), key, "a number") ? value->toDouble() : 0.0;
}

QJsonArray JsonObjectReader::array(const QString& key)
{
    const auto value = present(key, true);
    return value && expect(value->isArray(), key, "an array") ? value->toArray() : QJsonArray();
}

QStringList JsonObjectReader::stringArray(const QString& key)
{
    QStringList strings;
    // After a failed read array() is empty and the loop does not run. One wrong element discards
    // the whole list: ["a", 1] gives an empty list and an error, not ["a"].
    for (const QJsonValue element : array(key)) {
        if (!expect(element.isString(), key, "an array of strings"))
            return {};
        strings.append(element.toString());
    }
    return strings;
}

static std::optional<QUrl> readUrl(JsonObjectReader& reader, const QString& key, const std::optional<QString>& text)
{
    // No text is no error at this point: either the optional field was absent, or the string
    // reader has already reported why.
    if (!text)
        return std::nullopt;
    auto url = JsonDecoding::urlFromText(*text);
    if (!url)
        reader.fail(DecodingError::dataCorrupted(QStringLiteral("Invalid URL string for key \"%1\".").arg(key)));
    return url;
}

QUrl JsonObjectReader::url(const QString& key)
{
    const QString text = string(key);
    // After an error the text is just the empty fallback, so it is not parsed as a URL.
    return failed() ? QUrl() : readUrl(*this, key, text).value_or(QUrl());
}

std::optional<QUrl> JsonObjectReader::optionalUrl(const QString& key)
{
    return readUrl(*this, key, optionalString(key));
}

QJsonValue JsonObjectReader::required(const QString& key)
{
    // A null result means the reader has failed, as present() refuses a stored null for a required
    // key.
    return present(key, true).value_or(QJsonValue());
}

std::optional<QJsonValue> JsonObjectReader::optional(const QString& key)
{
    return present(key, false);
}

namespace JsonDecoding {

// Exactly one of caseNames must be a key of the object. With the names "a" and "b",
// {"a":{},"b":{}} and {} are both refused, while {"a":{},"x":1} is read as "a", since unlisted
// keys are not looked at.
Decoded<VariantCase> variantCase(const QJsonValue& value, const QStringList& caseNames)
{
    if (!value.isObject())
        return DecodingError::typeMismatch(QStringLiteral("Expected to decode a variant as an object but found another value."));
    const QJsonObject object = value.toObject();
    std::optional<QString> found;
    for (const QString& name : caseNames) {
        if (!object.contains(name))
            continue;
        if (found)
            return DecodingError::typeMismatch(invalidNumberOfKeys);
        found = name;
    }
    if (!found)
        return DecodingError::typeMismatch(invalidNumberOfKeys);
    // Even a case that carries no values needs an object: {"a":{}} is accepted, {"a":null} is not.
    const QJsonValue payload = object.value(*found);
    if (!payload.isObject())
        return DecodingError::typeMismatch(
            QStringLiteral("Expected to decode the case \"%1\" as an object but found another value.").arg(*found));
    return VariantCase{*found, payload.toObject()};
}

std::optional<QUrl> urlFromText(const QString& text)
{
    // Strict mode refuses text that the tolerant parser would repair, such as a bare space in a
    // path. Relative text like "abc" still passes, so a caller that needs a scheme has to check
    // for it.
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        return std::nullopt;
    return url;
}

QString urlText(const QUrl& url)
{
    // Fully encoded, so a space in a path is written as %20, a form the strict parse in
    // urlFromText() accepts again.
    return url.toString(QUrl::FullyEncoded);
}

}
