#include "common/SafeName.h"

bool IsSafeFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
            c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('?'))
            return false;
    return true;
}

QString UnsafeFileNameMessage(const QString& name)
{
    return QStringLiteral("\"%1\" cannot be used as a file name. Use a name without slashes, colons, "
                          "wildcards, \"..\" or a leading dot.")
        .arg(name);
}

bool HasWildcard(const QString& name)
{
    for (QChar c : name)
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char(']'))
            return true;
    return false;
}
