#include "MatchRig.h"
#include "match/MatchControl.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/AllSeats.h"
#include <QTest>

class tst_MatchEvents : public QObject
{
    Q_OBJECT
private slots:
    void correctAnswer();
};

namespace {
const std::vector<QStringList> TwoTeams = {{"Lions", "Ada Park", "Ben Ode", "Cy Ruiz", "Dee Lamb"},
                                           {"Eagles", "Fay Hart", "Gus Imes", "Hal Jones", "Ivy Kerr"}};
}

void tst_MatchEvents::correctAnswer()
{
    TMatchRig rig;
    rig.StartSingleMatch(TwoTeams);
    qDebug() << rig.Engine().GetArmButton();
    rig.Arm();
    QCOMPARE(rig.Engine().GetOperatingState(), osArmed);
    QVERIFY(rig.Jump(1, 2));
    QCOMPARE(rig.Engine().GetOperatingState(), osJumped);
    QCOMPARE(rig.Buttons(), QStringList({"Correct", "Error", "Error - Prejump", "Cancel"}));
    QVERIFY(rig.Rule("Correct"));
    qDebug().noquote() << rig.Dump().join("\n");
}

QTEST_MAIN(tst_MatchEvents)
#include "tst_MatchEvents.moc"
