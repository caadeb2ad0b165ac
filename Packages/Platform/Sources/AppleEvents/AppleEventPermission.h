#pragma once

#include <QMutex>
#include <QString>

#include <memory>

// Whether the program may send Apple Events to an application (the Automation permission),
// asking the user when `prompt` is set. Answers with the platform's codes: 0 allowed, -1743 not
// permitted, -1744 the user has not been asked, anything else unknown. Any thread.
class AppleEventPermission {
public:
    virtual ~AppleEventPermission() = default;
    static std::shared_ptr<AppleEventPermission> shared();
    static void setShared(std::shared_ptr<AppleEventPermission> permission);

    virtual int determine(const QString& bundleID, bool prompt) = 0;

    static constexpr int allowed = 0;
    static constexpr int notPermitted = -1743;
    static constexpr int wouldRequireConsent = -1744;
    static constexpr int applicationNotFound = -600;
};

// This machine: there is no application to send Apple Events to.
class LinuxAppleEventPermission final : public AppleEventPermission {
public:
    int determine(const QString&, bool) override { return applicationNotFound; }
};

// A permission that answers what it is told, for tests and the sample run; a prompt turns
// "not asked yet" into `answerWhenAsked`.
class ScriptedAppleEventPermission final : public AppleEventPermission {
public:
    explicit ScriptedAppleEventPermission(int answer, int answerWhenAsked = allowed) : m_answer(answer), m_answerWhenAsked(answerWhenAsked) {}
    int determine(const QString& bundleID, bool prompt) override;
    int prompts() const;

private:
    mutable QMutex m_mutex;
    int m_answer;
    int m_answerWhenAsked;
    int m_prompts = 0;
};
