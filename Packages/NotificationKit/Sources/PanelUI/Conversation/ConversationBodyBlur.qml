import QtQuick
import Qt5Compat.GraphicalEffects

// The blur over the conversation's body while media is shown. It lives in a file of its own,
// made only when a blur is first needed, because importing the graphical effects loads their
// plugin and the shader compiler, several MB resident for as long as the program runs.
FastBlur { radius: 6 }
