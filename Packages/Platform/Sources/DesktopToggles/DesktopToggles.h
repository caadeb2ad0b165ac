#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

// Keeps the machine and its display awake for as long as it lives; destroying it lets them
// sleep again. `unavailable` says, once, that nothing on this desktop could hold them awake.
class KeepAwakeActivity : public QObject {
    Q_OBJECT
signals:
    void unavailable(const QString& description);

protected:
    using QObject::QObject;
};

// The desktop settings and actions behind the quick toggles. Calls marked "blocking" may wait
// on another process or service: make them off the GUI thread. Everything else answers at once.
class DesktopToggles : public QObject {
    Q_OBJECT
public:
    // How an action went: done, or failed with a number in the manner of a script error (one
    // of the numbers below, or what the facility answered) and what went wrong.
    struct Outcome {
        int errorNumber = 0;
        QString description;
        bool succeeded() const { return errorNumber == 0; }
        static Outcome done() { return {}; }
        static Outcome failed(int number, const QString& description) { return {number, description}; }
    };
    // The facility is not on this desktop (no service answers, no such setting).
    static constexpr int facilityMissing = -600;
    // The facility refused or failed.
    static constexpr int facilityFailed = -1;

    // The stand-in global "AppleInterfaceStyle" of the user defaults: "Dark" or absent.
    static inline const QString interfaceStyleKey = QStringLiteral("AppleInterfaceStyle");
    // The file-manager preferences the toggles read and write.
    static inline const QString createDesktopKey = QStringLiteral("CreateDesktop");
    static inline const QString showAllFilesKey = QStringLiteral("AppleShowAllFiles");

    // Dark mode: whether "AppleInterfaceStyle" is exactly "Dark". Any thread.
    virtual bool isDarkMode() const = 0;
    // Switches between dark and light. Blocking.
    virtual Outcome flipDarkMode() = 0;

    // The display's colour adaptation to the surrounding light.
    virtual bool isColorAdaptationUsable() = 0;
    virtual bool isColorAdaptationEnabled() = 0;
    // Switches it; false when it is not usable or cannot be switched.
    virtual bool toggleColorAdaptation() = 0;

    // Holds the machine and the display awake. GUI thread; never blocks.
    virtual std::unique_ptr<KeepAwakeActivity> beginKeepAwake(const QString& reason) = 0;

    // A file-manager preference by key: its stored value, invalid when there is none. Blocking.
    virtual QVariant fileManagerPreference(const QString& key) = 0;
    // Stores a Boolean file-manager preference and has the file manager take it up. Blocking.
    virtual Outcome setFileManagerPreference(const QString& key, bool value) = 0;
    // Whether this desktop has the file-manager preference at all. Any thread.
    virtual bool offersFileManagerPreference(const QString& key) const = 0;

    // Starts the screen saver now. Blocking.
    virtual Outcome startScreenSaver() = 0;
    // Locks the session: 0 when it locked, anything else when it could not. Blocking.
    virtual int lockSession() = 0;
    // The other way to lock the screen, through the screen saver. Blocking.
    virtual Outcome lockWithScreenSaver() = 0;
    // Deletes everything in the user's Trash. Blocking.
    virtual Outcome emptyTrash() = 0;

signals:
    // "AppleInterfaceStyle" changed, from whichever side.
    void darkModeChanged();

protected:
    using QObject::QObject;
};
