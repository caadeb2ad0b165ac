import QtQuick
import Kestovan.DesignSystem
import Kestovan.Settings

// The relaunch prompt in the chosen language, light beside dark.
Row {
    id: scene
    required property LanguageRelaunchPrompt prompt
    width: 2 * 380
    height: Math.max(light.height, dark.height)
    LanguageRelaunchPromptView { id: light; prompt: scene.prompt; colorScheme: ColorScheme.Light }
    LanguageRelaunchPromptView { id: dark; prompt: scene.prompt; colorScheme: ColorScheme.Dark }
}
