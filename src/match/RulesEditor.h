#pragma once
#include "quiz/RulesEditorBinding.h"
#include <QString>

class QTabBar;
class QWidget;
class TRulesPage;

// Moves gRules to and from the controls of the rules page. Every record field has one control;
// the same field list serves both directions, so what a retrieve shows an update reads back.
class TRulesEditor : public TRulesEditorBinding
{
public:
    explicit TRulesEditor(TRulesPage& page) : fPage(page) {}

    void RetrieveRulesGeneralData() override;
    void UpdateRulesGeneralData() override;
    void ClearRuleTabs(TTabGroup group) override;
    void RecreateRuleTabs(TTabGroup group) override;
    void RecreateFirstQuestionCombos(qint32 index2, qint32 index3, qint32 index4) override;
    void UpdateQuestionActions(TUpdateQuestionActions indexAction) override;
    void RetrieveQuestionData(qint32 question) override;
    void RetrieveFoulData(qint32 foul) override;
    void RetrieveAppealData(qint32 appeal) override;

    void UpdateQuestionData(qint32 question);
    void UpdateFoulData(qint32 foul);
    void UpdateAppealData(qint32 appeal);
    void RetrieveQuestionActionTableData(qint32 index);
    // One row of the action table of a given question type slot, not necessarily the active tab's.
    void UpdateActionTableRow(qint32 type, qint32 index, qint32 row, qint32 questionPlus, qint32 actionIndex);
    // After a type was added (removed = -1) or removed, the stored action values of the types
    // 0 .. newCount-1 point at the same types as before; those of a removed type point nowhere.
    void RenumberQuestionActions(qint32 removed, qint32 oldCount, qint32 newCount);
    void RemoveRule(TTabGroup group, qint32 index);

    QTabBar* TabSet(TTabGroup group) const;
    static QString ActionText(qint32 option, const QString& typeName);

private:
    QWidget* Control(const QString& name) const;

    TRulesPage& fPage;
};
