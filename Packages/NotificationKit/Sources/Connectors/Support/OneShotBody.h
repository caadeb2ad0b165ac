#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read once and never rewound. Qt's HTTP layer quietly sends a
// request again when its connection closes before the answer begins, rewinding the body
// for it; for a POST that may already have been carried out ("chat.postMessage"), that
// would do it twice. Over this body the rewind is refused once any of it went out, so the
// request fails instead (ContentReSendError) and the caller decides about sending again.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray data, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // Succeeds only while nothing has been read.
    bool reset() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_position = 0;
};
