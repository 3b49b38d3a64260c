#include "seatbox/SoundGroup.h"

namespace {
TSoundGroup Row(TSoundType type, const char* description, const char* id, bool enabled, const char* file)
{
    return {type,
            QString::fromLatin1(description),
            QString::fromLatin1(id),
            enabled,
            false,
            QString::fromLatin1(file),
            QByteArray()};
}
} // namespace

const std::array<TSoundGroup, TOTAL_SOUND_EVENTS> ConstSoundGroups = {
    Row(stArmed, "Armed for jump", "001", false, "click.wav"),
    Row(stAdjustSeats, "Adjust seats", "002", true, "click.wav"),
    Row(stJump, "Jump", "003", true, "jump.wav"),
    Row(stJumpN, "Additional jumps", "004", false, "jump.wav"),
    Row(stClockStart, "Start clock", "005", true, "click.wav"),
    Row(stJumpClockExpired, "Jump clock expired", "006", true, "time_expired.wav"),
    Row(stAnswerClockExpired, "Answer clock expired", "007", true, "time_expired.wav"),
    Row(stOtherClockExpired, "Other clock expired", "008", true, "time_expired.wav"),
    Row(stSubstitutionIn, "Sub in", "009", false, "click.wav"),
    Row(stSubstitutionOut, "Sub out", "010", false, "click.wav"),
    Row(stTimeoutExpired, "Timeout expired", "011", true, "time_expired.wav"),
    Row(stPeriodExpired, "Period expired", "012", true, "time_expired.wav"),
    Row(stIntermissionExpired, "Intermission expired", "013", true, "time_expired.wav"),
    Row(stMatchComplete, "Match complete", "033", true, "fanfare.wav"),
    Row(stAnswerCorrect, "Answer was correct", "014", true, "cash_register.wav"),
    Row(stAnswerIncorrect, "Answer was incorrect", "015", true, "whiff.wav"),
    Row(stQuizoutWithoutError, "Quizout without error", "016", true, "fanfare.wav"),
    Row(stQuizoutWithError, "Quizout with error", "017", true, "exit_stage_left.wav"),
    Row(stQuizzerDisqualification, "Quizzer disqualified", "018", true, "goodbye.wav"),
    Row(stTeamDisqualification, "Team disqualified", "019", true, "cricket.wav"),
    Row(stNthPersonTeamBonus, "Nth-person bonus", "020", true, "fanfare.wav"),
    Row(stNthPersonDeduction, "Nth-person deduction", "021", true, "housten_we_have_a_problem.wav"),
    Row(stNthTeamError, "Nth-team error", "022", true, "housten_we_have_a_problem.wav"),
    Row(stLateMatchError, "Error late in match", "023", true, "bongos.wav"),
    Row(stFoulCharged, "Foul charged", "024", true, "bongos.wav"),
    Row(stFoulDeduction, "Deduction for foul", "025", true, "bongos.wav"),
    Row(stFoulDisqualification, "Disqualified for foul", "026", true, "goodbye.wav"),
    Row(stFoulResultsInError, "Foul results in error", "027", true, "bongos.wav"),
    Row(stAppealAccepted, "Challenge accepted", "028", true, "alert.wav"),
    Row(stAppealDenied, "Challenge denied", "029", true, "denied.wav"),
    Row(stAppealClockExpired, "Challenge clock expired", "030", true, "time_expired.wav"),
    Row(stRebuttalClockExpired, "Rebuttal clock expired", "031", true, "time_expired.wav"),
    Row(stOtherRuling, "Other ruling", "032", true, "cash_register.wav"),
    Row(stAlert, "Alerts requiring attention", "033", true, "alert.wav"),
};
