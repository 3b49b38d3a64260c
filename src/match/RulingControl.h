#pragma once
#include "common/Constants.h"
#include "match/MatchTypes.h"
#include "match/PromptButtonInfo.h"
#include "match/RulingGroup.h"
#include <QList>
#include <QString>
#include <array>

class QWidget;
class TClockButtonControl;

// Faces of the ruling buttons.
constexpr TColor RULING_COLOR_CORRECT = 0x008000;
constexpr TColor RULING_COLOR_INCORRECT = 0x000080;
constexpr TColor RULING_COLOR_INCORRECT_PREJUMP = 0x000080;
constexpr TColor RULING_COLOR_ACCEPTED = 0x008080;
constexpr TColor RULING_COLOR_DENIED = 0x008080;
constexpr TColor RULING_COLOR_CANCEL = 0x000000;
constexpr TColor RULING_PROMPT_BUTTON = 0x808080;

// A bonus goes to at most the three teams opposing the jumper; the fourth group is never shown.
constexpr qint32 MAX_VISIBLE_RULING_GROUPS = 3;

constexpr qint32 PANEL_SPACING = 5;
constexpr qint32 MAX_BUTTON_WIDTH = 100;
constexpr qint32 MIN_BUTTON_HEIGHT = 20;
constexpr qint32 MAX_SPACING = 25;
constexpr qint32 MIN_MARGIN = 10;

// The ruling panel at the bottom of the scoreboard: it builds the groups and buttons for a jump,
// a bonus or an appeal, lays them out and keeps the ruling chosen in each group. The clicks go to
// the match engine, which records the rulings here and asks about them.
class TRulingControl
{
public:
    // The host is told when hiding the panel ends a ruling; the clock buttons hide with the panel.
    explicit TRulingControl(TRulingPanelHost* host = nullptr, TClockButtonControl* clockButtons = nullptr);
    virtual ~TRulingControl() = default;

    // groups is the number of quizzers or teams being ruled on (1..3). It is given, not read from
    // the colours, since a team may well be black (colour 0).
    void LaunchRuling(TRulingPanelState rulingPanelState, qint32 groups, TColor panelColor1, const QString& panelLabel1,
                      TColor panelColor2 = 0, const QString& panelLabel2 = QString(), TColor panelColor3 = 0,
                      const QString& panelLabel3 = QString(), TColor panelColor4 = 0,
                      const QString& panelLabel4 = QString());
    void Hide();

    bool AllRulingsMade() const;
    bool AnswerWasCorrect(qint32 group) const;
    TRulings AppealRuling() const;
    bool AppealAccepted() const;
    bool AppealHadErroneousInformation() const;
    void SetRuling(qint32 group, TRulings ruling);

    qint32 GetValue() const { return fValue; }
    void SetValue(qint32 val) { fValue = val; }

    void EnableAllButtonsInGroup(qint32 group);
    // A bonus group rules like radio buttons: picking one releases the others of that group only.
    void ReleaseOtherButtonsInGroup(qint32 group, const TGlowButton* keep);

    // Results start as no buttons, plain style, not good. A failed parse keeps the buttons read
    // before the failure; problem (when given) then says what is wrong.
    static void ParsePromptString(const QString& promptString, qint32& totButtons, TPromptButtonInfos& buttonInfos,
                                  qint32& style, bool& goodPrompt, QString* problem = nullptr);
    static bool PromptStringIsValid(const QString& promptString, QString* problem = nullptr);

    void ArrangeComponents();

    bool GetVisible() const;
    TRulingPanelState GetState() const { return fState; }
    qint32 GetVisibleGroups() const { return fVisibleGroups; }
    // group 1..4; anything else raises EPelloraError
    TRulingGroup GetRulingGroup(qint32 group) const;
    void SetRulingGroup(qint32 group, const TRulingGroup& rulingGroup);
    QWidget* GetRulingPanel() const { return fpRulingPanel; }
    void SetRulingPanel(QWidget* panel) { fpRulingPanel = panel; }
    void SetClockButtonControl(TClockButtonControl* clockButtons) { fClockButtons = clockButtons; }

private:
    struct TButtonPlan
    {
        QString caption;
        TColor color = 0;
        quint32 kind = 0;
        qint32 value = 0;
        bool checkStyle = false;
        bool enabled = true;
    };

    static size_t GroupIndex(qint32 group);
    TRulingGroup& Group(qint32 group);
    const TRulingGroup& Group(qint32 group) const;
    void ResetGroups(const std::array<QString, MAX_PANELS>& labels);
    QList<TButtonPlan> ButtonsFor(TRulingPanelState state) const;
    QList<TButtonPlan> FixedButtonsFor(TRulingPanelState state, bool hasPrompt, qint32 style) const;
    void FillGroup(qint32 group, TColor color, const QList<TButtonPlan>& buttons);
    void ArrangeGroup(TRulingGroup& rulingGroup, qint32 index, qint32 groupWidth, qint32 height);

    TRulingPanelHost* fHost = nullptr;
    TClockButtonControl* fClockButtons = nullptr;
    std::array<TRulingGroup, MAX_PANELS> fRulingGroup{}; // group g (1..4) at index g - 1
    QWidget* fpRulingPanel = nullptr;                    // set by the main window at start-up
    TRulingPanelState fState = rpJump;
    qint32 fVisibleGroups = 0;
    qint32 fValue = 0; // the value of the last prompt-value button clicked; prompt scoring reads it
};
