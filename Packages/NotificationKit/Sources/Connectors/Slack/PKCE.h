#pragma once

#include <QString>

// A PKCE code verifier and its S256 challenge (RFC 7636).
struct PKCE {
    QString verifier;
    QString challenge;

    explicit PKCE(QString verifier);

    // `byteCount` bytes from the system's secure random source as base64url without
    // padding: 16 bytes give 22 characters, 48 give 64.
    static QString randomURLSafeString(int byteCount);
    static QString base64URL(const QByteArray& bytes);
};
