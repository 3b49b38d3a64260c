#pragma once
#include "platform/Dialogs.h"
#include <QList>

// Answers the programs' modal questions in tests: every request is recorded, and each is answered
// with the next scripted answer (or with the default answer once the script runs out).
class TScriptedDialogs
{
public:
    explicit TScriptedDialogs(TDialogAnswer defaultAnswer = {mrOk, QString()});
    ~TScriptedDialogs();
    TScriptedDialogs(const TScriptedDialogs&) = delete;
    TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

    void Answer(qint32 result, const QString& text = QString()) { fScript.append({result, text}); }
    const QList<TDialogRequest>& Requests() const { return fRequests; }
    QStringList Texts() const;
    void Clear() { fRequests.clear(); }

private:
    QList<TDialogAnswer> fScript;
    QList<TDialogRequest> fRequests;
    TDialogAnswer fDefault;
};
