#pragma once
#include <QtGlobal>

enum TTabGroup : quint8 { tgQuestions, tgFouls, tgAppeals };
enum TUpdateQuestionActions : quint8 { uqaKeepIndex, uqaInvalidateIndex };

// What the rule set file code asks of the rules editor: a load shows the new set in the editor's
// controls, a save first copies the general controls back. The editor lives in the match program,
// above this layer, so it implements this interface and hands it to the rule set; until it does,
// every operation does nothing.
class TRulesEditorBinding
{
public:
    virtual ~TRulesEditorBinding() = default;

    virtual void RetrieveRulesGeneralData() {}
    virtual void UpdateRulesGeneralData() {}
    virtual void ClearRuleTabs(TTabGroup) {}
    virtual void RecreateRuleTabs(TTabGroup) {}
    virtual void RecreateFirstQuestionCombos(qint32, qint32, qint32) {}
    virtual void UpdateQuestionActions(TUpdateQuestionActions) {}
    virtual void RetrieveQuestionData(qint32) {}
    virtual void RetrieveFoulData(qint32) {}
    virtual void RetrieveAppealData(qint32) {}
};
