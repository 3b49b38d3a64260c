#pragma once
#include "MatchEngineFixture.h"
#include "quiz/Quizzer.h"
#include "quiz/Scoresheet.h"
#include <QObject>
#include <QString>
#include <QStringList>

class TGlowButton;
class TScoresheet;

// A whole match played headless: the engine on its scoreboard page over a fake seat box opened by
// the real driver. Jumps are reports queued on the fake bus and delivered through the driver's
// read task; rulings are clicks on the ruling panel's buttons; clocks run out when told to.
class TMatchRig : public QObject, public TMatchEngineFixture
{
    Q_OBJECT
public:
    explicit TMatchRig(const QString& ruleSet = QStringLiteral("Nazarene"));
    ~TMatchRig() override;

    void Arm();                                          // the quizmaster's hold and release of the ARM key
    bool Jump(const std::array<quint8, 4>& bits);        // one switch byte per team, as the box reports them
    bool Jump(qint32 team, qint32 seat);                 // one quizzer stands (strings wired left to right)
    bool Rule(const QString& caption, qint32 group = 1); // false when no such button shows
    void Expire();                                       // the running seconds clock reaches 0
    QStringList Buttons(qint32 group = 1) const;         // the captions shown in a ruling group
    QStringList Dump() const { return Dump(*gSS); }      // the current scoresheet, one line per event
    static QStringList Dump(const TScoresheet& sheet);
    QStringList ResumedDump() const; // the same after a save and load of the resume file
    void MakeCaptain(qint32 team, qint32 seat, TQuizzerRank rank = rankCaptain);
    int Box() const { return fBox; }
    // The shown button of that caption in a ruling group of the engine's panel; none when hidden.
    static TGlowButton* RulingButton(TMatchControl& engine, const QString& caption, qint32 group);
    static QStringList RulingButtons(TMatchControl& engine, qint32 group);

    Q_INVOKABLE void HandleJump(TJumpseatInterface* sender);

private:
    int fBox = -1;
};
