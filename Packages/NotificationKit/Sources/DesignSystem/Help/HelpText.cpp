#include "DesignSystem/Help/HelpText.h"

#include <QCoreApplication>

QString HelpText::displayText() const
{
    if (kind == Kind::Verbatim)
        return text;
    const QByteArray utf8 = text.toUtf8();
    return QCoreApplication::translate("Localizable", utf8.constData());
}
