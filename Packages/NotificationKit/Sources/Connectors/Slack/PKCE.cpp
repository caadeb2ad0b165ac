#include "Connectors/Slack/PKCE.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <vector>

PKCE::PKCE(QString verifier_) : verifier(std::move(verifier_))
{
    challenge = base64URL(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

QString PKCE::base64URL(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString PKCE::randomURLSafeString(int byteCount)
{
    std::vector<quint32> words((byteCount + 3) / 4);
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), byteCount);
    return base64URL(bytes);
}
