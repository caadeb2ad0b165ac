/*
 * Runs a browser sign-in as a coroutine: start() registers the session with the process-wide
 * inbox, opens the page and suspends until finish() has stored a result and `ended` fires. A
 * callback URL arrives through deliver() and offer(), a cancellation through cancel(). The inbox
 * holds one session, so a later start() on another session takes over the callbacks.
 */
#include "Connectors/Support/WebAuthSession.h"

#include <QDesktopServices>
#include <QTimer>

#include <qcoro/qcorosignal.h>

BrowserWebAuthSession::BrowserWebAuthSession(Opener opener) : m_opener(std::move(opener))
{
    if (!m_opener)
        m_opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

BrowserWebAuthSession::~BrowserWebAuthSession()
{
    OAuthCallbackInbox::shared().clearWaiting(this);
}

QCoro::Task<WebAuthSession::Result> BrowserWebAuthSession::start(QUrl url, QString callbackScheme)
{
    m_scheme = callbackScheme;
    m_result.reset();
    m_waiting = true;
    // Registered before the page opens, so a callback that arrives while the opener is still
    // running is accepted.
    OAuthCallbackInbox::shared().setWaiting(this);
    if (!m_opener(url)) {
        m_waiting = false;
        OAuthCallbackInbox::shared().clearWaiting(this);
        co_return Failure{Failure::Kind::couldNotStart, QStringLiteral("no browser opened the sign-in page")};
    }
    // An opener that delivered the callback before returning has already set the result.
    if (!m_result)
        co_await qCoro(this, &BrowserWebAuthSession::ended);
    co_return *m_result;
}

void BrowserWebAuthSession::cancel()
{
    if (m_waiting)
        finish(Failure{Failure::Kind::cancelled, {}});
}

bool BrowserWebAuthSession::offer(const QUrl& callback)
{
    // A refused URL leaves the session waiting for the right one.
    if (!m_waiting || callback.scheme().compare(m_scheme, Qt::CaseInsensitive) != 0)
        return false;
    finish(callback);
    return true;
}

void BrowserWebAuthSession::finish(Result result)
{
    m_waiting = false;
    OAuthCallbackInbox::shared().clearWaiting(this);
    m_result = std::move(result);
    // The waiting sign-in resumes from the event loop, not inside the caller that delivered
    // the callback: it may end the sign-in and release this session.
    QTimer::singleShot(0, this, &BrowserWebAuthSession::ended);
}

OAuthCallbackInbox& OAuthCallbackInbox::shared()
{
    static OAuthCallbackInbox inbox;
    return inbox;
}

bool OAuthCallbackInbox::deliver(const QUrl& callback)
{
    return m_waiting && m_waiting->offer(callback);
}

void OAuthCallbackInbox::setWaiting(BrowserWebAuthSession* session)
{
    m_waiting = session;
}

void OAuthCallbackInbox::clearWaiting(BrowserWebAuthSession* session)
{
    // An older session being destroyed must not unregister a newer one that has taken its place.
    if (m_waiting == session)
        m_waiting = nullptr;
}
