#include "ScriptedDialogs.h"

TScriptedDialogs::TScriptedDialogs(TDialogAnswer defaultAnswer) : fDefault(std::move(defaultAnswer))
{
    TDialogs::SetAnswerer([this](const TDialogRequest& request) {
        fRequests.append(request);
        return fScript.isEmpty() ? fDefault : fScript.takeFirst();
    });
}

TScriptedDialogs::~TScriptedDialogs()
{
    TDialogs::SetAnswerer(nullptr);
}

QStringList TScriptedDialogs::Texts() const
{
    QStringList texts;
    for (const TDialogRequest& r : fRequests)
        texts << r.text;
    return texts;
}
