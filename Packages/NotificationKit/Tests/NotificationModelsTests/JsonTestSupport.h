#pragma once

#include "Json/OrderedJson.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <gtest/gtest.h>

// JSON text as the value a reader gets (scalars allowed).
inline QJsonValue jsonValue(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + json + "]", &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.constData();
    return document.array().at(0);
}

// What a reader gets back from written JSON.
inline QJsonValue reread(const OrderedJson& json)
{
    return jsonValue(json.toJson());
}
