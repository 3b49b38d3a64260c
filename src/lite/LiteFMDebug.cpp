#include "lite/LiteFMDebug.h"

namespace LiteFM {

TDebug::TDebug(const QString& logFileName)
{
    Q_UNUSED(logFileName);
}

void TDebug::Write(const QString& text, int level) const
{
    Q_UNUSED(text);
    Q_UNUSED(level);
}

} // namespace LiteFM
