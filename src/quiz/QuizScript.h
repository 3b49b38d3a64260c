#pragma once
#include "quiz/ExpressionQueue.h"
#include <QString>
#include <QStringView>

class TQuizScriptVariables;
class TPromptValueSource;

// Evaluates the scoring equations of a rule set, such as if(q_errors>=3,10,0) or max(5,t_score/10).
// The text is turned into postfix order by operator precedence and worked on a value stack; the
// values travel as decimal text with 15 significant digits, always in the C number format.
// Every fault in an equation raises EPelloraError with a message that says what is wrong.
class TQuizScript
{
public:
    static constexpr int MAX_NESTING = 100; // conditionals within conditionals

    TQuizScript(TQuizScriptVariables& variables, TPromptValueSource& promptSource);

    double EvaluateQuizScript(const QString& expression);
    // A dry run: every part is worked through with each variable and the prompt bound, as the
    // match would, without a match to read them from; throws EPelloraError where the match would.
    static void CheckQuizScript(const QString& expression);

    // Lower-cases the letters A to Z and drops every space, as the language ignores both.
    static QString PrepareExpression(const QString& expression);
    // Takes the next token off the front of a prepared text; empty text gives "" and ttError.
    static void getToken(QStringView& rest, QString& token, TTokenType& tokenType);
    static int precedence(const QString& op);
    static bool IsLanguageOperator(const QString& op);
    // Splits a prepared "if(condition,then,else)" into its three parts.
    static void ExtractIfThenElse(const QString& expression, QString& condition, QString& thenPart, QString& elsePart);
    // The point value a getter takes from an equation's result: truncated toward zero.
    static qint32 TruncToPoints(double value);

    static QString FormatValue(double value); // general format, 15 significant digits
    static double ReadValue(const QString& text);

private:
    double Evaluate(const QString& prepared, int depth);
    double EvaluateConditional(const QString& prepared, int depth);
    double EvaluateFormula(const QString& prepared);
    void ToPostfix(const QString& prepared, TExpressionQueue& output) const;
    double EvaluatePostfix(TExpressionQueue& postfix);
    void ApplyToken(const QString& token, TTokenType type, TExpressionQueue& values);
    QString ReadVariable(const QString& name);
    QString Calculate(const QString& op, const QString& left, const QString& right) const;
    QString CallFunction(const QString& name, const QString& a, const QString& b) const;

    TQuizScriptVariables& fVariables;
    TPromptValueSource& fPromptSource;
    // Set while the branch of a conditional that was not chosen is checked: its faults still
    // count, but it reads no variable, asks for no prompt and computes nothing.
    bool fCheckOnly = false;
};
