/*
 * Hands out a byte array front to back, with m_position as the only record of progress. It never
 * moves back, which is why reset() fails after the first byte read.
 */
#include "Connectors/Support/OneShotBody.h"

#include <algorithm>
#include <cstring>

OneShotBody::OneShotBody(QByteArray data, QObject* parent) : QIODevice(parent), m_data(std::move(data))
{
    // Unbuffered: QIODevice must not read ahead of what the network layer asked for.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 OneShotBody::bytesAvailable() const
{
    return m_data.size() - m_position + QIODevice::bytesAvailable();
}

bool OneShotBody::reset()
{
    return m_position == 0;
}

qint64 OneShotBody::readData(char* data, qint64 maxSize)
{
    const qint64 count = std::min(maxSize, m_data.size() - m_position);
    // An empty or used-up body answers -1, the end of the data; 0 remains for a zero-byte request.
    if (count <= 0)
        return m_position >= m_data.size() ? -1 : 0;
    std::memcpy(data, m_data.constData() + m_position, size_t(count));
    m_position += count;
    return count;
}
