#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The Feedback page's form: kind, message, reply address and whether the Mac's details go
// along; "Write Email…" hands a prefilled draft to the mail application and shows, beside
// the button, why it could not. The settings window keeps one for its life, so what was
// typed outlives a change of page. GUI thread.
class FeedbackPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(QString replyEmail READ replyEmail WRITE setReplyEmail NOTIFY replyEmailChanged)
    Q_PROPERTY(bool includeDetails READ includeDetails WRITE setIncludeDetails NOTIFY includeDetailsChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY resultTextChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY kindChanged)
    Q_PROPERTY(QString detailsCaption READ detailsCaption CONSTANT)
    Q_PROPERTY(QStringList kinds READ kinds CONSTANT)
    // Whether this copy has a community chat to join (none is built in by default).
    Q_PROPERTY(bool hasCommunity READ hasCommunity CONSTANT)
    // Why "Join Discord" opened nothing; empty once it opened.
    Q_PROPERTY(QString communityProblem READ communityProblem NOTIFY communityProblemChanged)

public:
    explicit FeedbackPageModel(QObject* parent = nullptr);

    // How a draft is opened (tests); by default the desktop's URL handler.
    using Opener = std::function<bool(const QUrl&)>;
    static void setOpener(Opener opener);

    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    QString message() const { return m_message; }
    void setMessage(const QString& message);
    QString replyEmail() const { return m_replyEmail; }
    void setReplyEmail(const QString& email);
    bool includeDetails() const { return m_includeDetails; }
    void setIncludeDetails(bool include);
    bool isSending() const { return m_isSending; }
    QString resultText() const { return m_resultText; }
    bool canSend() const;
    QString placeholder() const;
    QString detailsCaption() const;
    QStringList kinds() const;
    Q_INVOKABLE QString kindTitle(const QString& kind) const;

    Q_INVOKABLE void send();
    Q_INVOKABLE void openCommunity();
    bool hasCommunity() const;
    QString communityProblem() const { return m_communityProblem; }

signals:
    void kindChanged();
    void messageChanged();
    void replyEmailChanged();
    void includeDetailsChanged();
    void isSendingChanged();
    void resultTextChanged();
    void canSendChanged();
    void communityProblemChanged();

private:
    void setResultText(const QString& text);

    QString m_kind = QStringLiteral("feedback");
    QString m_message;
    QString m_replyEmail;
    bool m_includeDetails = true;
    bool m_isSending = false;
    QString m_resultText;
    QString m_communityProblem;
};
