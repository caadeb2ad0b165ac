#include "NotificationStore/Conversations/AttributedBodyText.h"

#include "NotificationModels/TextRules.h"
#include "PropertyList/PropertyList.h"

#include <QStringDecoder>
#include <QVariantMap>

namespace {

// The object a keyed-archive reference points at, or nothing for a reference outside the list.
std::optional<QVariant> resolve(const QVariantList& objects, const QVariant& reference)
{
    if (reference.metaType() != QMetaType::fromType<PlistUid>())
        return std::nullopt;
    const quint64 index = reference.value<PlistUid>().value;
    if (index >= quint64(objects.size()))
        return std::nullopt;
    return objects.at(qsizetype(index));
}

std::optional<QString> className(const QVariantList& objects, const QVariantMap& object)
{
    const auto classObject = resolve(objects, object.value(QStringLiteral("$class")));
    if (!classObject || classObject->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariant name = classObject->toMap().value(QStringLiteral("$classname"));
    if (name.typeId() != QMetaType::QString)
        return std::nullopt;
    return name.toString();
}

// An archived NSString is either a plain string or an object holding "NS.string".
std::optional<QString> archivedString(const QVariantList& objects, const QVariant& reference)
{
    const auto value = resolve(objects, reference);
    if (!value)
        return std::nullopt;
    if (value->typeId() == QMetaType::QString)
        return value->toString();
    if (value->typeId() == QMetaType::QVariantMap) {
        const QVariant inner = value->toMap().value(QStringLiteral("NS.string"));
        if (inner.typeId() == QMetaType::QString)
            return inner.toString();
    }
    return std::nullopt;
}

}

namespace AttributedBodyText {

std::optional<QString> plainText(const QByteArray& body)
{
    if (body.isEmpty())
        return std::nullopt;
    bool isArchive = false;
    const auto archived = keyedArchiveText(body, &isArchive);
    if (isArchive)
        return archived;
    return typedStreamText(body);
}

std::optional<QString> keyedArchiveText(const QByteArray& body, bool* isArchive)
{
    if (isArchive)
        *isArchive = false;
    const auto root = PropertyList::readDictionary(body);
    if (!root)
        return std::nullopt;
    const QVariant objectsValue = root->value(QStringLiteral("$objects"));
    const QVariant top = root->value(QStringLiteral("$top"));
    if (objectsValue.typeId() != QMetaType::QVariantList || top.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantList objects = objectsValue.toList();
    const auto rootObject = resolve(objects, top.toMap().value(QStringLiteral("root")));
    if (!rootObject || rootObject->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap attributed = rootObject->toMap();
    const auto name = className(objects, attributed);
    if (name != QStringLiteral("NSAttributedString") && name != QStringLiteral("NSMutableAttributedString"))
        return std::nullopt;
    const auto text = archivedString(objects, attributed.value(QStringLiteral("NSString")));
    if (!text)
        return std::nullopt;
    // An attributed string came out: its text is the answer, even an empty one.
    if (isArchive)
        *isArchive = true;
    if (text->isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> typedStreamText(const QByteArray& body)
{
    static const QByteArray markers[] = { QByteArrayLiteral("NSString"), QByteArrayLiteral("NSMutableString") };
    for (const QByteArray& marker : markers) {
        const qsizetype found = body.indexOf(marker);
        if (found < 0)
            continue;
        const qsizetype plus = body.indexOf('+', found + marker.size());
        if (plus < 0 || plus + 1 >= body.size())
            continue;
        const auto length = typedStreamLength(body, plus + 1);
        if (!length || length->value == 0)
            continue;
        if (quint64(length->next) + length->value > quint64(body.size()))
            continue;
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(QByteArrayView(body).sliced(length->next, qsizetype(length->value)));
        if (decoder.hasError())
            continue;
        const QString trimmed = TextRules::trimmed(text);
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return std::nullopt;
}

std::optional<Length> typedStreamLength(const QByteArray& bytes, qsizetype index)
{
    if (index < 0 || index >= bytes.size())
        return std::nullopt;
    const auto byte = [&](qsizetype i) { return quint32(quint8(bytes.at(i))); };
    const quint32 first = byte(index);
    if (first >= 0x01 && first <= 0x7F)
        return Length { first, index + 1 };
    if (first == 0x81 && index + 2 < bytes.size())
        return Length { byte(index + 1) | byte(index + 2) << 8, index + 3 };
    if (first == 0x82 && index + 4 < bytes.size())
        return Length { byte(index + 1) | byte(index + 2) << 8 | byte(index + 3) << 16 | byte(index + 4) << 24, index + 5 };
    return std::nullopt;
}

}
