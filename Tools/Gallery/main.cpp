// The view gallery: looks at any registered scene, and writes it offscreen as a PNG.

#include "Defaults/UserDefaults.h"
#include "DesignSystem/Appearance/Appearance.h"
#include "DesignSystem/DesignSystemModule.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "PanelUI/Gallery/PanelScenes.h"
#include "PanelUI/Gallery/PanelViewScenes.h"
#include "PanelUI/Gallery/ConversationScenes.h"
#include "Paths/Paths.h"
#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"
#include "Settings/Gallery/SettingsWindowScenes.h"
#include "Settings/Gallery/SoundsScenes.h"
#include "Onboarding/GestureTutorialScenes.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

// Every module with views adds its scenes here, one call per module; the module's own
// function registers each scene with one GalleryScenes::add().
void registerScenes()
{
    GalleryScenes::addDesignSystemScenes();
    PanelScenes::add();
    PanelViewScenes::add();
    ConversationScenes::add();
    WidgetsPanelScenes::add();
    SoundsScenes::add();
    SettingsWindowScenes::add();
    GestureTutorialScenes::add();
}

// "true", "false", numbers and JSON stay typed; anything else is text.
QVariant parsedValue(const QString& text)
{
    // QJsonDocument takes only an object or an array at the top level, so the text is wrapped in
    // brackets to let a bare scalar parse. "true" becomes [true] and yields a bool; "dark" becomes
    // [dark], fails to parse and stays text. The size check keeps "1,2" as text, since it would
    // parse as two elements, and the empty string too, which gives none.
    const QJsonDocument document = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(text).toUtf8());
    if (document.isArray() && document.array().size() == 1)
        return document.array().first().toVariant();
    return text;
}

// Returns the exit code so that callers can write "return fail(...)". It writes to stderr, which
// keeps stdout for the scene list and the grab result.
int fail(const QString& message)
{
    QTextStream(stderr) << "kestovan-gallery: " << message << '\n';
    return 1;
}

// Shows the scene in a window of its size until the window is closed.
int show(const GalleryScene& scene, const QVariantMap& properties)
{
    // Declared first so that it is destroyed last, after the window, the object and the component
    // that depend on it.
    QQmlEngine engine;
    DesignSystemModule::install(engine);
    QQmlComponent component(&engine, scene.source, QQmlComponent::PreferSynchronous);
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    // The cast gives null both when creation failed and when the root is some other type, such as
    // a Window, so one check covers both and isError() picks the message.
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item)
        return fail(component.isError() ? component.errorString() : QStringLiteral("the scene's root is not an item"));
    QQuickWindow window;
    window.setTitle(QStringLiteral("Gallery: %1").arg(scene.name));
    // This sets the visual parent only; the unique_ptr above still owns the item.
    item->setParentItem(window.contentItem());
    // Each dimension falls back on its own: a width of 320 with no height and an implicit height
    // of 200 gives 320 x 200.
    const QSizeF size(item->width() > 0 ? item->width() : item->implicitWidth(), item->height() > 0 ? item->height() : item->implicitHeight());
    item->setSize(size);
    window.resize(size.toSize());
    window.show();
    return QGuiApplication::exec();
}

}

int main(int argc, char** argv)
{
    // Grabbing needs no display; an explicit platform from the environment wins.
    const bool grabs = std::any_of(argv + 1, argv + argc, [](const char* arg) {
        // The arguments are scanned by hand because the parser needs the application object, which
        // comes later. Both "--grab file" and "--grab=file" must match.
        const QByteArray option(arg);
        return option == "--grab" || option.startsWith("--grab=") || option == "--list";
    });
    if (grabs && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so QT_QPA_PLATFORM has to be set before
    // it.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("kestovan-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hosts a view scene over fakes and writes it as a PNG."));
    parser.addHelpOption();
    parser.addOption({ QStringLiteral("list"), QStringLiteral("List the registered scenes.") });
    parser.addOption({ QStringLiteral("scene"), QStringLiteral("The scene to draw."), QStringLiteral("name") });
    parser.addOption({ QStringLiteral("qml"), QStringLiteral("Draw this QML file instead of a registered scene."), QStringLiteral("file") });
    parser.addOption({ QStringLiteral("grab"), QStringLiteral("Write the scene to this PNG file (else show it in a window)."), QStringLiteral("file") });
    parser.addOption({ QStringLiteral("scheme"), QStringLiteral("Force the colour scheme: light or dark."), QStringLiteral("scheme") });
    parser.addOption({ QStringLiteral("os-version"), QStringLiteral("The system's major version the views see."), QStringLiteral("version") });
    parser.addOption({ QStringLiteral("set"), QStringLiteral("A user default for the scene (repeatable), e.g. panel.usesLiquidGlass=true."), QStringLiteral("key=value") });
    parser.addOption({ QStringLiteral("settle"), QStringLiteral("Extra milliseconds to let animations run before grabbing."), QStringLiteral("ms") });
    // Ends the program itself on --help or an unknown option, so the code below sees only options
    // declared above.
    parser.process(app);

    // Has to come before --list and the lookup by name, which both read the registered scenes.
    registerScenes();

    if (parser.isSet(QStringLiteral("list"))) {
        QTextStream out(stdout);
        for (const GalleryScene& scene : GalleryScenes::all())
            out << scene.name << "\t" << scene.summary << '\n';
        return 0;
    }

    const QString name = parser.value(QStringLiteral("scene"));
    const QString file = parser.value(QStringLiteral("qml"));
    // --qml wins over --scene when both are given.
    const std::optional<GalleryScene> scene = file.isEmpty()
        ? GalleryScenes::find(name)
        : GalleryScene { file, {}, QUrl::fromLocalFile(file), {} };
    if (!scene)
        return fail(name.isEmpty() ? QStringLiteral("give --scene NAME (see --list)") : QStringLiteral("no scene named \"%1\" (see --list)").arg(name));
    const QString output = parser.value(QStringLiteral("grab"));

    // The scene runs in a home of its own, with user defaults kept in memory only.
    QTemporaryDir home;
    Paths::setRoot(home.path());
    UserDefaults defaults;
    // Installed before prepare() and the scene's QML run, so that they can find the --set values.
    UserDefaults::setStandard(&defaults);
    for (const QString& assignment : parser.values(QStringLiteral("set"))) {
        const qsizetype equals = assignment.indexOf(u'=');
        // Rejects a missing "=" (-1) and an empty key (0). Only the first "=" splits, so "a=b=c"
        // sets a to "b=c", and "a=" stores empty text.
        if (equals <= 0)
            return fail(QStringLiteral("--set wants key=value, not \"%1\"").arg(assignment));
        defaults.setValue(assignment.left(equals), parsedValue(assignment.mid(equals + 1)));
    }

    const QString scheme = parser.value(QStringLiteral("scheme")).toLower();
    if (scheme == QStringLiteral("dark"))
        Appearance::shared().setColorScheme(ColorScheme::Dark);
    else if (scheme == QStringLiteral("light"))
        Appearance::shared().setColorScheme(ColorScheme::Light);
    else if (!scheme.isEmpty())
        return fail(QStringLiteral("--scheme is light or dark"));
    // Checked with isSet() because toInt() on an absent value would pass 0 as the version.
    if (parser.isSet(QStringLiteral("os-version")))
        Appearance::shared().setOsMajorVersion(parser.value(QStringLiteral("os-version")).toInt());

    // Runs after the defaults, scheme and version are set, so a scene can build its properties
    // from them.
    const QVariantMap properties = scene->prepare ? scene->prepare() : QVariantMap();
    if (output.isEmpty())
        return show(*scene, properties);
    // Without --settle the empty text converts to 0, meaning no extra time.
    const SceneRenderer::Result result = SceneRenderer::render(scene->source, properties, parser.value(QStringLiteral("settle")).toInt());
    // Withdraws the pointer to the local defaults before main returns and destroys them.
    UserDefaults::setStandard(nullptr);
    if (result.image.isNull())
        return fail(result.error);
    // The format is named, so the file is a PNG whatever its extension.
    if (!result.image.save(output, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(output));
    QTextStream(stdout) << output << " (" << result.image.width() << "x" << result.image.height() << ")\n";
    return 0;
}
