#pragma once

#include "Connectors/Support/Expected.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

// A web sign-in: shows the service's authorize page and waits for the redirect to the
// program's own URL scheme.
class WebAuthSession {
public:
    struct Failure {
        enum class Kind {
            cancelled,     // the user gave up the wait
            couldNotStart, // no browser took the page
            other,
        };
        Kind kind = Kind::other;
        QString description;
        friend bool operator==(const Failure&, const Failure&) = default;
    };
    using Result = Expected<QUrl, Failure>;

    virtual ~WebAuthSession() = default;
    // The first callback URL of `callbackScheme`, or why there is none.
    virtual QCoro::Task<Result> start(QUrl url, QString callbackScheme) = 0;
    // Ends a running wait as cancelled; nothing when none runs.
    virtual void cancel() = 0;
};

// The session on this desktop: the system browser opens the page; the browser hands the
// callback to a new process of ours (a "kestovan" URL scheme handler), which forwards it to
// the running instance, where OAuthCallbackInbox delivers it here. A browser never says it
// was closed, so only the user's cancel ends a wait without a callback.
class BrowserWebAuthSession final : public QObject, public WebAuthSession {
    Q_OBJECT

public:
    using Opener = std::function<bool(const QUrl&)>;

    // `opener` opens a URL in the browser (default: the desktop's URL handler).
    explicit BrowserWebAuthSession(Opener opener = {});
    ~BrowserWebAuthSession() override;

    QCoro::Task<Result> start(QUrl url, QString callbackScheme) override;
    void cancel() override;

    // A callback from the inbox: taken when a wait runs and the scheme matches.
    bool offer(const QUrl& callback);

signals:
    void ended();

private:
    void finish(Result result);

    Opener m_opener;
    QString m_scheme;
    bool m_waiting = false;
    std::optional<Result> m_result;
};

// Where callback URLs that reach the running instance are handed to the sign-in that waits
// for one. Only the first callback of a wait is taken; any other is refused.
class OAuthCallbackInbox {
public:
    static OAuthCallbackInbox& shared();

    // Whether a waiting sign-in took `callback`.
    bool deliver(const QUrl& callback);

    void setWaiting(BrowserWebAuthSession* session);
    void clearWaiting(BrowserWebAuthSession* session);

private:
    BrowserWebAuthSession* m_waiting = nullptr;
};
