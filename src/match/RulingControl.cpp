#include "match/RulingControl.h"
#include "common/PelloraError.h"
#include "match/ClockButtonControl.h"
#include "platform/GlowButton.h"
#include "platform/ShaderPanel.h"
#include "quiz/Rules.h"
#include "quiz/Scoresheet.h"
#include "seatbox/Microphone.h"
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <algorithm>

namespace {

// Reads a prompt string from left to right. Every step either consumes text or ends the parse,
// so no string from a rule file can hold it in a loop.
class TPromptReader
{
public:
    TPromptReader(const QString& text, qsizetype from) : fText(text), fPos(from) {}

    void SkipBlanks()
    {
        while (fPos < fText.size() && fText[fPos] <= QLatin1Char(' '))
            ++fPos;
    }
    bool AtEnd() const { return fPos >= fText.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : fText[fPos]; }
    qsizetype Position() const { return fPos; }
    void Skip() { ++fPos; }

    // Blanks, then c.
    bool Take(QChar c)
    {
        SkipBlanks();
        if (Peek() != c)
            return false;
        ++fPos;
        return true;
    }

    // The text up to the next c, which is consumed too.
    bool TakeUpTo(QChar c, QString& taken)
    {
        const qsizetype end = fText.indexOf(c, fPos);
        if (end < 0)
            return false;
        taken = fText.mid(fPos, end - fPos);
        fPos = end + 1;
        return true;
    }

private:
    const QString& fText;
    qsizetype fPos;
};

struct TPromptParse
{
    qint32 totButtons = 0;
    TPromptButtonInfos buttonInfos{};
    qint32 style = PROMPT_STYLE_PLAIN;
    bool good = false;
    QString problem;
};

bool Fail(TPromptParse& parse, const QString& problem)
{
    parse.problem = problem;
    return false;
}

// {"caption", [value]}
bool ReadValueItem(TPromptReader& in, TPromptParse& parse)
{
    const qint32 number = parse.totButtons + 1;
    in.Skip();
    if (parse.totButtons >= MAX_RULING_GROUP_BUTTONS)
        return Fail(parse, QStringLiteral("A prompt holds at most %1 buttons.").arg(MAX_RULING_GROUP_BUTTONS));
    QString caption, valueText;
    if (!in.Take(QLatin1Char('"')) || !in.TakeUpTo(QLatin1Char('"'), caption))
        return Fail(parse, QStringLiteral("Prompt button %1 needs its caption in double quotes.").arg(number));
    if (!in.Take(QLatin1Char(',')))
        return Fail(parse, QStringLiteral("A \",\" must follow the caption of prompt button %1.").arg(number));
    if (!in.Take(QLatin1Char('[')) || !in.TakeUpTo(QLatin1Char(']'), valueText))
        return Fail(parse, QStringLiteral("Prompt button %1 needs its value in \"[\" and \"]\".").arg(number));
    bool isNumber = false;
    const qint64 value = valueText.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return Fail(parse, QStringLiteral("The value \"%1\" of prompt button %2 is not a whole number.")
                               .arg(valueText.trimmed())
                               .arg(number));
    // The value travels in the low 16 bits of the button's tag; more would change its group and kind.
    if (value < 0 || value > RULING_MAX_PROMPT_VALUE)
        return Fail(parse, QStringLiteral("The value %1 of prompt button %2 is outside 0 to %3.")
                               .arg(value)
                               .arg(number)
                               .arg(RULING_MAX_PROMPT_VALUE));
    if (!in.Take(QLatin1Char('}')))
        return Fail(parse, QStringLiteral("Prompt button %1 has no closing \"}\".").arg(number));
    parse.buttonInfos[size_t(parse.totButtons)] = {caption, qint32(value)};
    ++parse.totButtons;
    return true;
}

// <style=check>
bool ReadStyleItem(TPromptReader& in, TPromptParse& parse)
{
    in.Skip();
    QString setting;
    if (!in.TakeUpTo(QLatin1Char('>'), setting))
        return Fail(parse, QStringLiteral("A \"<\" item of the prompt has no closing \">\"."));
    const qsizetype equals = setting.indexOf(QLatin1Char('='));
    if (equals < 0)
        return Fail(parse, QStringLiteral("A \"<\" item of the prompt needs \"=\"."));
    parse.style = setting.mid(equals + 1).trimmed() == QLatin1String("check") ? PROMPT_STYLE_CHECK : PROMPT_STYLE_PLAIN;
    return true;
}

bool ReadItem(TPromptReader& in, TPromptParse& parse)
{
    const QChar c = in.Peek();
    if (c == QLatin1Char('{'))
        return ReadValueItem(in, parse);
    if (c == QLatin1Char('<'))
        return ReadStyleItem(in, parse);
    if (c == QLatin1Char(',')) {
        in.Skip();
        return true;
    }
    return Fail(parse,
                QStringLiteral("The prompt holds an unexpected \"%1\" at character %2.").arg(c).arg(in.Position() + 1));
}

TPromptParse ParsePrompt(const QString& promptString)
{
    TPromptParse parse;
    const QString text = promptString.trimmed();
    if (text.left(6).toUpper() != QLatin1String("PROMPT")) {
        Fail(parse, QStringLiteral("A prompt begins with \"prompt\"."));
        return parse;
    }
    TPromptReader in(text, 6);
    if (!in.Take(QLatin1Char('('))) {
        Fail(parse, QStringLiteral("A \"(\" must follow \"prompt\"."));
        return parse;
    }
    for (in.SkipBlanks(); !in.AtEnd() && in.Peek() != QLatin1Char(')'); in.SkipBlanks())
        if (!ReadItem(in, parse))
            return parse;
    parse.good = true;
    return parse;
}

// The lighter band over the top half of a glass button.
TColor MirrorOf(TColor color)
{
    TColor mirror = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        mirror |= ((((color >> shift) & 0xFF) + 0xFF) / 2) << shift;
    return mirror;
}

// The caption and the check box sit on the team's colour, which may be as dark as black.
void SetTextColorOn(QWidget* widget, TColor color)
{
    if (!widget)
        return;
    const bool dark = QColor::fromRgb(ColorToRgb(color)).lightness() < 128;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    widget->setPalette(palette);
}

} // namespace

TRulingControl::TRulingControl(TRulingPanelHost* host, TClockButtonControl* clockButtons)
    : fHost(host), fClockButtons(clockButtons)
{
}

// --- prompt strings ---

void TRulingControl::ParsePromptString(const QString& promptString, qint32& totButtons, TPromptButtonInfos& buttonInfos,
                                       qint32& style, bool& goodPrompt, QString* problem)
{
    const TPromptParse parse = ParsePrompt(promptString);
    totButtons = parse.totButtons;
    buttonInfos = parse.buttonInfos;
    style = parse.style;
    goodPrompt = parse.good;
    if (problem)
        *problem = parse.problem;
}

bool TRulingControl::PromptStringIsValid(const QString& promptString, QString* problem)
{
    const TPromptParse parse = ParsePrompt(promptString);
    if (problem)
        *problem = parse.problem;
    return parse.good;
}

// --- groups and rulings ---

TRulingGroup& TRulingControl::Group(qint32 group)
{
    return fRulingGroup[GroupIndex(group)];
}

const TRulingGroup& TRulingControl::Group(qint32 group) const
{
    return fRulingGroup[GroupIndex(group)];
}

size_t TRulingControl::GroupIndex(qint32 group)
{
    if (group < 1 || group > MAX_PANELS)
        throw EPelloraError("Error accessing ruling group. Index of ruling group out of bounds.");
    return size_t(group - 1);
}

TRulingGroup TRulingControl::GetRulingGroup(qint32 group) const
{
    return Group(group);
}

void TRulingControl::SetRulingGroup(qint32 group, const TRulingGroup& rulingGroup)
{
    Group(group) = rulingGroup;
}

bool TRulingControl::AllRulingsMade() const
{
    for (qint32 group = 1; group <= fVisibleGroups; ++group)
        if (Group(group).ruling == rulingNotMade)
            return false;
    return true;
}

bool TRulingControl::AnswerWasCorrect(qint32 group) const
{
    return Group(group).ruling == rulingCorrect;
}

TRulings TRulingControl::AppealRuling() const
{
    return Group(1).ruling;
}

bool TRulingControl::AppealAccepted() const
{
    const TRulings ruling = AppealRuling();
    return ruling == rulingAccepted || ruling == rulingAcceptedWithErroneousInformation;
}

bool TRulingControl::AppealHadErroneousInformation() const
{
    const TRulings ruling = AppealRuling();
    return ruling == rulingAcceptedWithErroneousInformation || ruling == rulingDeniedWithErroneousInformation;
}

void TRulingControl::SetRuling(qint32 group, TRulings ruling)
{
    Group(group).ruling = ruling;
}

void TRulingControl::EnableAllButtonsInGroup(qint32 group)
{
    for (TGlowButton* button : Group(group).button)
        if (button)
            button->setEnabled(true);
}

void TRulingControl::ReleaseOtherButtonsInGroup(qint32 group, const TGlowButton* keep)
{
    for (TGlowButton* button : Group(group).button)
        if (button && button != keep)
            button->Release();
}

bool TRulingControl::GetVisible() const
{
    return fpRulingPanel && !fpRulingPanel->isHidden();
}

// --- showing and hiding ---

void TRulingControl::Hide()
{
    if (GetVisible() && fHost && fHost->GetOperatingState() != osMatchOver)
        fHost->SetArmedState(asUnarmed);
    if (gMicrophone)
        gMicrophone->StopRecording();
    if (fpRulingPanel)
        fpRulingPanel->hide();
    if (fClockButtons)
        fClockButtons->Hide();
}

void TRulingControl::LaunchRuling(TRulingPanelState rulingPanelState, qint32 groups, TColor panelColor1,
                                  const QString& panelLabel1, TColor panelColor2, const QString& panelLabel2,
                                  TColor panelColor3, const QString& panelLabel3, TColor panelColor4,
                                  const QString& panelLabel4)
{
    if (fpRulingPanel)
        fpRulingPanel->show();
    fState = rulingPanelState;
    ResetGroups({panelLabel1, panelLabel2, panelLabel3, panelLabel4});
    fVisibleGroups = std::clamp(groups, 1, MAX_VISIBLE_RULING_GROUPS);
    const std::array<TColor, MAX_PANELS> colors = {panelColor1, panelColor2, panelColor3, panelColor4};
    const QList<TButtonPlan> buttons = ButtonsFor(rulingPanelState);
    FillGroup(1, panelColor1, buttons);
    TRulingGroup& first = Group(1);
    if (first.checkBox)
        first.checkBox->setVisible(rulingPanelState == rpAppeal && gRules &&
                                   gRules->GetAppealDeductForErroneousInformation());
    if (rulingPanelState == rpBonus)
        for (qint32 group = 2; group <= fVisibleGroups; ++group)
            FillGroup(group, colors[size_t(group - 1)], buttons);
    ArrangeComponents();
}

// A panel is built afresh for each ruling: nothing of the last one (a check, a disabled button,
// a pressed value) may carry over.
void TRulingControl::ResetGroups(const std::array<QString, MAX_PANELS>& labels)
{
    for (size_t i = 0; i < fRulingGroup.size(); ++i) {
        TRulingGroup& group = fRulingGroup[i];
        for (TGlowButton* button : group.button)
            if (button) {
                button->hide();
                button->SetCheckStyle(false);
                button->setEnabled(true);
            }
        if (group.checkBox) {
            group.checkBox->hide();
            group.checkBox->setChecked(false);
        }
        if (group.caption)
            group.caption->setText(labels[i]);
        if (group.shader)
            group.shader->hide();
        group.ruling = rulingNotMade;
        group.totalVisibleButtons = 0;
    }
}

QList<TRulingControl::TButtonPlan> TRulingControl::FixedButtonsFor(TRulingPanelState state, bool hasPrompt,
                                                                   qint32 style) const
{
    const TButtonPlan correct{QStringLiteral("Correct"), RULING_COLOR_CORRECT, RULING_BTN_CORRECT};
    const TButtonPlan incorrect{QStringLiteral("Incorrect"), RULING_COLOR_INCORRECT, RULING_BTN_INCORRECT};
    const TButtonPlan cancel{QStringLiteral("Cancel"), RULING_COLOR_CANCEL, RULING_BTN_CANCEL};
    switch (state) {
    case rpJump:
        if (hasPrompt)
            return style == PROMPT_STYLE_CHECK ? QList{correct, incorrect, cancel} : QList{incorrect, cancel};
        if (gRules && gRules->GetQuestionPrejumpTimed()) {
            const TButtonPlan error{QStringLiteral("Error"), RULING_COLOR_INCORRECT, RULING_BTN_INCORRECT};
            if (gSS && gSS->GetCurrentJumper() > 1)
                return {correct, error};
            const TButtonPlan prejump{QStringLiteral("Error - Prejump"), RULING_COLOR_INCORRECT_PREJUMP,
                                      RULING_BTN_INCORRECT_PREJUMP};
            return {correct, error, prejump, cancel};
        }
        return {correct, incorrect, cancel};
    case rpBonus:
    case rpTeamBonus: return hasPrompt ? QList{incorrect} : QList{correct, incorrect};
    case rpAppeal:
        return {{QStringLiteral("Accepted"), RULING_COLOR_ACCEPTED, RULING_BTN_ACCEPTED},
                {QStringLiteral("Denied"), RULING_COLOR_DENIED, RULING_BTN_DENIED},
                cancel};
    case rpPrompt:
    case rpMatchComplete: break;
    }
    return {};
}

QList<TRulingControl::TButtonPlan> TRulingControl::ButtonsFor(TRulingPanelState state) const
{
    const bool usesPrompt = state == rpJump || state == rpBonus || state == rpTeamBonus;
    const QString prompt = usesPrompt && gRules ? gRules->GetQuestionPromptEquation() : QString();
    const TPromptParse parse = prompt.isEmpty() ? TPromptParse() : ParsePrompt(prompt);
    QList<TButtonPlan> buttons = FixedButtonsFor(state, !prompt.isEmpty(), parse.style);
    // Only on a jump does a check-style value wait for Correct or Incorrect; a bonus rules with the
    // value itself and must keep its Incorrect button usable.
    const bool waitForValue = state == rpJump && parse.style == PROMPT_STYLE_CHECK;
    for (TButtonPlan& button : buttons) {
        button.checkStyle = state == rpBonus;
        button.enabled = !waitForValue;
    }
    // No group holds more than seven buttons: value buttons that do not fit beside the fixed ones
    // are left off.
    const qint32 values = std::min(parse.totButtons, MAX_RULING_GROUP_BUTTONS - qint32(buttons.size()));
    for (qint32 k = values - 1; k >= 0; --k) {
        const TPromptButtonInfo& info = parse.buttonInfos[size_t(k)];
        buttons.prepend({info.caption, RULING_PROMPT_BUTTON, RULING_BTN_PROMPT_VALUE, info.value,
                         state == rpBonus || parse.style == PROMPT_STYLE_CHECK, true});
    }
    return buttons;
}

void TRulingControl::FillGroup(qint32 group, TColor color, const QList<TButtonPlan>& buttons)
{
    TRulingGroup& rulingGroup = Group(group);
    if (rulingGroup.shader) {
        rulingGroup.shader->SetColor(color);
        rulingGroup.shader->show();
    }
    SetTextColorOn(rulingGroup.caption, color);
    SetTextColorOn(rulingGroup.checkBox, color);
    qint32 shown = 0;
    for (TGlowButton* button : rulingGroup.button) {
        if (!button || shown >= buttons.size())
            continue;
        const TButtonPlan& plan = buttons[shown++];
        button->setText(plan.caption);
        button->SetTag(qint32(quint32(group) * RULING_GRP_MULT + plan.kind + quint32(plan.value)));
        button->SetColors(plan.color, MirrorOf(plan.color));
        button->SetCheckStyle(plan.checkStyle);
        button->setEnabled(plan.enabled);
        button->show();
    }
    rulingGroup.totalVisibleButtons = shown;
}

// --- layout ---

void TRulingControl::ArrangeComponents()
{
    if (!fpRulingPanel)
        return;
    fpRulingPanel->hide();
    const qint32 groups = std::max(fVisibleGroups, 1);
    const qint32 width = fpRulingPanel->width();
    const qint32 height = fpRulingPanel->height();
    const qint32 groupWidth = std::max((width - PANEL_SPACING * groups + PANEL_SPACING) / groups, 0);
    for (qint32 i = 0; i < std::min(groups, MAX_PANELS); ++i)
        ArrangeGroup(fRulingGroup[size_t(i)], i, groupWidth, height);
    fpRulingPanel->show();
}

static void SetFontSize(QWidget* widget, double size)
{
    QFont font = widget->font();
    font.setPointSize(std::max(int(size), 1));
    widget->setFont(font);
}

void TRulingControl::ArrangeGroup(TRulingGroup& rulingGroup, qint32 index, qint32 groupWidth, qint32 height)
{
    const qint32 k = rulingGroup.totalVisibleButtons;
    if (rulingGroup.shader)
        rulingGroup.shader->setGeometry(index * (groupWidth + PANEL_SPACING), 0, groupWidth, height);
    if (rulingGroup.caption) {
        SetFontSize(rulingGroup.caption, k <= 0 ? 0.15 * groupWidth : std::min(0.4 * height, 0.08 * groupWidth));
        const qint32 captionHeight = rulingGroup.caption->sizeHint().height();
        const qint32 top = captionHeight < height / 4 ? qint32(0.125 * height) : 0;
        rulingGroup.caption->setGeometry(0, top, groupWidth, captionHeight);
    }
    if (k <= 0)
        return;
    const qint32 bw = std::min(qint32(0.8 * groupWidth / k), MAX_BUTTON_WIDTH);
    const qint32 bh = std::max(qint32(0.25 * bw), MIN_BUTTON_HEIGHT);
    const qint32 top = std::min(qint32(0.75 * height), height - bh - 15);
    const qint32 sp = k < 2 ? 0 : std::min((groupWidth - bw * k - 20) / (k - 1), MAX_SPACING);
    const qint32 m = std::max((groupWidth - bw * k - sp * (k - 1)) / 2, MIN_MARGIN);
    qint32 j = 0;
    for (TGlowButton* button : rulingGroup.button) {
        if (!button || button->isHidden())
            continue;
        button->setGeometry(m + j * (bw + sp), top, bw, bh);
        SetFontSize(button, 0.35 * bh);
        ++j;
    }
    QCheckBox* check = rulingGroup.checkBox;
    if (check && !check->isHidden()) {
        const QSize size = check->sizeHint();
        check->setGeometry((groupWidth - size.width()) / 2, top - 10 - size.height(), size.width(), size.height());
    }
}
