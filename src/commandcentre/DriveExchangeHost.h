#pragma once
#include <QString>

// What the drive exchange asks of the command centre's main window: its pop-up message, the
// sound, the two check boxes and the results memos and buttons. Every answer has a quiet
// default, so that the exchange also runs without a window.
class TDriveExchangeHost
{
public:
    virtual ~TDriveExchangeHost() = default;

    virtual void ShowSmartMessage(const QString& text) { Q_UNUSED(text); }
    virtual void PlayEventSound(const QString& fileName) { Q_UNUSED(fileName); } // e.g. "shutter.wav"
    virtual bool AutoCopyResults() const { return false; }                       // "Auto-copy results from flashdrive"
    virtual bool AutoCalculateScores() const { return false; }                   // "Auto-calculate scores"
    virtual void ClearResultsAnalyzer() {}
    virtual void ClearResultsMemos() {} // Status, Team Scores, Individual Scores
    virtual void AddStatusLine(const QString& line) { Q_UNUSED(line); }
    virtual void AnalyzeAndDisplay() {} // as if "Analyze" and then "Display" were pressed
    virtual void EnableAnalyze() {}
};
