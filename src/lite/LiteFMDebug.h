#pragma once
#include <QString>

namespace LiteFM {

// The lite FM program's debug writer. It is inert on purpose: the handlers name themselves to
// it, but it keeps nothing and creates no file, so a quiz laptop never fills up with logs.
class TDebug
{
public:
    explicit TDebug(const QString& logFileName);
    void Write(const QString& text, int level) const;
};

} // namespace LiteFM
