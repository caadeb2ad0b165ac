#include "DesignSystem/Text/Typography.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace Typography {

bool installApplicationFont()
{
    static const bool installed = [] {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !QFontDatabase::hasFamily(interfaceFamily))
            return false;
        QFont font = QGuiApplication::font();
        QStringList families { interfaceFamily };
        if (QFontDatabase::hasFamily(emojiFamily))
            families.append(emojiFamily);
        font.setFamilies(families);
        // Sizes are set per text style in points of the layout; hinting would pull the
        // glyphs off the widths the layout was measured with.
        font.setHintingPreference(QFont::PreferNoHinting);
        QGuiApplication::setFont(font);
        return true;
    }();
    return installed;
}

}
