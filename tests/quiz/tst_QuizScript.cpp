#include "common/PelloraError.h"
#include "quiz/PromptValueSource.h"
#include "quiz/QuizScript.h"
#include "quiz/QuizScriptVariables.h"
#include <QHash>
#include <QLocale>
#include <QtTest>
#include <clocale>
#include <limits>

namespace {

// Answers variables from a text such as "q_errors=3;m_scoreforquizzercorrect=t_score/2": a value
// that is not a whole number is an equation of its own, evaluated when the variable is read, as
// the scoresheet does for the score of a correct response.
class TFakeMatch : public TQuizScriptVariables, public TPromptValueSource
{
public:
    TFakeMatch(const QString& variables, qint32 prompt) : fPrompt(prompt)
    {
        for (const QString& item : variables.split(u';', Qt::SkipEmptyParts)) {
            TQuizScriptVariable variable;
            const qsizetype equals = item.indexOf(u'=');
            if (!FindQuizScriptVariable(item.left(equals), variable))
                qFatal("bad variable in test table: %s", qPrintable(item));
            fValues.insert(variable, item.mid(equals + 1));
        }
    }
    qint32 GetQuizScriptVariable(TQuizScriptVariable variable) override
    {
        ++fReads;
        const QString value = fValues.value(variable, QStringLiteral("0"));
        bool whole = false;
        const qint32 number = value.toInt(&whole);
        return whole ? number : TQuizScript::TruncToPoints(TQuizScript(*this, *this).EvaluateQuizScript(value));
    }
    qint32 GetPromptValue() override { return fPrompt; }
    int fReads = 0;

private:
    QHash<TQuizScriptVariable, QString> fValues;
    qint32 fPrompt;
};

double Evaluate(const QString& expression, const QString& variables = QString(), qint32 prompt = 0)
{
    TFakeMatch match(variables, prompt);
    return TQuizScript(match, match).EvaluateQuizScript(expression);
}

QString ErrorOf(const QString& expression, const QString& variables = QString())
{
    try {
        Evaluate(expression, variables);
    } catch (const EPelloraError& e) {
        return e.Message();
    }
    return QString();
}

QString Nested(int depth)
{
    return QStringLiteral("if(1,").repeated(depth) + u'7' + QStringLiteral(",0)").repeated(depth);
}

} // namespace

class tst_QuizScript : public QObject
{
    Q_OBJECT
private slots:
    void evaluate_data();
    void evaluate();
    void tokens_data();
    void tokens();
    void extractIfThenElse();
    void truncToPoints_data();
    void truncToPoints();
    void checkQuizScript_data();
    void checkQuizScript();
    void nestingLimit();
    void recursionGuardIsReleasedAfterAnError();
    void branchNotTakenReadsNoVariable();
    void numbersIgnoreTheSystemLocale();
};

void tst_QuizScript::evaluate_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("variables");
    QTest::addColumn<int>("prompt");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("error"); // a part of the message; empty when the equation is good

    const auto good = [](const char* name, const char* expression, double expected, const char* variables = "",
                         int prompt = 0) {
        QTest::newRow(name) << QString(expression) << QString(variables) << prompt << expected << QString();
    };
    const auto bad = [](const char* name, const QString& expression, const char* error, const char* variables = "") {
        QTest::newRow(name) << expression << QString(variables) << 0 << 0.0 << QString(error);
    };

    // arithmetic and precedence levels
    good("times before plus", "2+3*4", 14);
    good("parentheses", "(2+3)*4", 20);
    good("minus left to right", "10-4-3", 3);
    good("divide left to right", "8/2/2", 2);
    good("0-3 is minus three", "0-3", -3);
    good("plus before compare", "1+1=2", 1);
    good("compare before and", "2>1&&0", 0);
    good("<> looser than &&", "1<>2&&0", 1);
    good("<> looser than +", "2+3<>5", 0);
    good("open ( passed over", "(2+3", 5);
    good("spaces inside a number", "3 4", 34);
    // comparisons and logic
    good(">", "3>2", 1);
    good("<", "3<2", 0);
    good("=", "3=3", 1);
    good(">=", "3>=3", 1);
    good("<=", "2<=1", 0);
    good("!=", "3!=3", 0);
    good("<>", "3<>4", 1);
    good("&& false", "1&&0", 0);
    good("&& true", "1&&2", 1);
    good("|| true", "0||2", 1);
    good("|| negative is false", "0-1||0", 0);
    good("case and spaces", "Q_Errors >= 3", 1, "q_errors=3");
    // functions
    good("max", "max(3,7)", 7);
    good("min", "min(3,7)", 3);
    good("floor", "floor(2.7)", 2);
    good("floor negative", "floor(0-2.5)", -3);
    good("ceiling", "ceiling(2.1)", 3);
    good("ceiling negative", "ceiling(0-2.5)", -2);
    good("divby", "divby(9,3)", 1);
    good("divby zero dividend", "divby(0,3)", 0);
    good("divby remainder", "divby(10,3)", 0);
    good("nested functions", "max(min(1,2),floor(3.5))*2", 6);
    good("function of a variable", "max(5,t_score/10)", 8, "t_score=80");
    // values as 15-digit text
    good("15 digits", "10/3*3", 9.99999999999999);
    good("floor of 15 digits", "floor(10/3*3)", 9);
    good("third", "1/3", 0.333333333333333);
    good("rounded sum compares equal", "0.1+0.2=0.3", 1);
    good("large value rounded", "123456789012345678+0", 1.23456789012346e17);
    good("bare points", ".5+5.", 5.5);
    // variables
    good("team and quizzer", "t_score-q_score*2", 25, "t_score=45;q_score=10");
    good("initial quizzers is always 0", "m_initialquizzers", 0, "m_initialquizzers=5");
    good("negative variable", "t_score*2", -20, "t_score=-10");
    good("score equations read in turn", "m_scoreforquizzercorrect+m_scoreforteamcorrect", 45,
         "t_score=30;m_scoreforquizzercorrect=t_score/2;m_scoreforteamcorrect=m_scoreforquizzercorrect*2");
    // if and prompt
    good("if then", "if(q_errors>2,10,5)", 10, "q_errors=3");
    good("if else", "if(q_errors>2,10,5)", 5, "q_errors=2");
    good("if nested", "if(1,if(0,1,2),3)", 2);
    good("if negative is false", "IF (0-1, 1, 2)", 2);
    good("if commas inside", "if(max(1,0),min(4,5),6)", 4);
    good("if leaves division by zero untaken", "if(1,2,1/0)", 2);
    good("prompt replaces all", "5*prompt", 7, "", 7);
    good("prompt any case", "Prompt", -12, "", -12);
    good("prompt in a condition", "if(prompt>3,10,0)", 10, "", 4);
    // button captions may hold the letters of the conditional
    good("prompt with captions holding if", "Prompt({\"Fifteen\",[15]},{\"Half\",[5]})", 15, "", 15);
    good("prompt with captions holding if and commas", "prompt({\"If wrong\",[0]},{\"Fifth\",[5]})", 5, "", 5);

    bad("empty", "", "empty");
    bad("only spaces", "   ", "empty");
    bad("empty parentheses", "()", "no value");
    bad("leading minus", "-3", "\"-\" is missing an operand");
    bad("lone operator", "+", "missing an operand");
    bad("floor without argument", "floor()", "\"floor\" is missing");
    bad("max with one argument", "max(1)", "\"max\" is missing");
    bad("unknown variable", "foo", "unknown variable \"foo\"");
    bad("unknown variable before a value", "foo,1", "unknown variable \"foo\"");
    bad("caret", "2^3", "\"^\"");
    bad("percent", "7%2", "\"%\"");
    bad("hash", "#", "\"#\"");
    bad("tab", "2\t+3", "code 9");
    bad("letter outside a to z", "q_err\u00f6rs", "\"\u00f6\"");
    bad("two points", "1.2.3", "\"1.2.3\" does not convert");
    bad("point alone", ".", "does not convert");
    bad("too long a number", QString(400, u'9'), "does not convert");
    bad("divide by zero", "1/0", "divides by zero");
    bad("divide by computed zero", "1/(2-2)", "divides by zero");
    bad("divby zero", "divby(3,0)", "\"divby\" divides by zero");
    bad("divby fraction", "divby(2.5,1)", "whole numbers");
    bad("divby outside 32 bits", "divby(3000000000,3)", "whole numbers");
    bad("overflow", u'1' + QString(300, u'0') + u'*' + u'1' + QString(300, u'0'), "too large");
    bad("unmatched )", "2+3)", "\")\" without a matching \"(\"");
    bad("lone )", ")", "without a matching");
    bad("extra ) after function", "max(1,2))", "without a matching");
    bad("two values", "2(3)", "leaves 2 values");
    bad("two values by comma", "1,2", "leaves 2 values");
    bad("==", "3==3", "\"==\" is not an operator");
    bad("=<", "3=<4", "\"=<\" is not an operator");
    bad("=>", "4=>3", "\"=>\" is not an operator");
    bad("single !", "3!4", "\"!\" is not an operator");
    bad("single &", "1&0", "\"&\" is not an operator");
    bad("single |", "1|0", "\"|\" is not an operator");
    bad("|||", "1|||0", "\"|||\" is not an operator");
    bad("&&&", "1&&&0", "\"&&&\" is not an operator");
    bad("too many tokens", QStringLiteral("1+").repeated(500) + u'1', "more than 1000 tokens");
    bad("if with two parts", "if(1,2)", "condition, a then-part and an else-part");
    bad("if without )", "if(1,2,3", "missing its closing");
    bad("if after text", "2*if(1,3,4)", "whole equation");
    bad("if before text", "if(1,3,4)+5", "Nothing may follow");
    bad("if inside a part", "if(1,2*if(1,2,3),0)", "whole equation");
    bad("if with four parts", "if(1,2,3,4)", "leaves 2 values");
    bad("if empty condition", "if(,1,2)", "empty");
    bad("if bad operator not taken", "if(1,2,3==4)", "\"==\" is not an operator");
    bad("if unknown variable not taken", "if(0,foo,1)", "unknown variable \"foo\"");
    bad("if missing operand not taken", "if(1,2,-3)", "missing an operand");
    bad("if division by zero taken", "if(0,2,1/0)", "divides by zero");
    bad("score refers to itself", "m_scoreforquizzercorrect", "refers to itself through \"m_scoreforquizzercorrect\"",
        "m_scoreforquizzercorrect=m_scoreforquizzercorrect+1");
    bad("scores refer to each other", "m_scoreforteamcorrect+1", "refers to itself",
        "m_scoreforquizzercorrect=m_eligiblequizzers;m_scoreforteamcorrect=m_scoreforquizzercorrect*2;"
        "m_eligiblequizzers=if(1,m_scoreforteamcorrect,0)");
}

void tst_QuizScript::evaluate()
{
    QFETCH(QString, expression);
    QFETCH(QString, variables);
    QFETCH(int, prompt);
    QFETCH(double, expected);
    QFETCH(QString, error);
    try {
        const double value = Evaluate(expression, variables, prompt);
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("gave %1, expected an error").arg(value)));
        QCOMPARE(value, expected);
    } catch (const EPelloraError& e) {
        QVERIFY2(!error.isEmpty(), qPrintable(e.Message()));
        QVERIFY2(e.Message().contains(error, Qt::CaseInsensitive), qPrintable(e.Message()));
    }
}

void tst_QuizScript::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QList<int>>("types");
    QTest::newRow("functions and variable")
        << "max(t_score2,.5)" << QStringList{"max", "(", "t_score", "2", ",", ".5", ")"}
        << QList<int>{ttFunction2,         ttLeftParen, ttNumberIdentifier, ttNumber,
                      ttArgumentSeparator, ttNumber,    ttRightParen};
    QTest::newRow("runs of operator characters")
        << "1<>=2&|&3-4*floor" << QStringList{"1", "<>=", "2", "&|&", "3", "-", "4", "*", "floor"}
        << QList<int>{ttNumber,   ttCompare, ttNumber,   ttLogical,  ttNumber,
                      ttOperator, ttNumber,  ttOperator, ttFunction1};
}

void tst_QuizScript::tokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);
    QFETCH(QList<int>, types);
    QStringView rest(text);
    QStringList gotTokens;
    QList<int> gotTypes;
    QString token;
    TTokenType type;
    for (TQuizScript::getToken(rest, token, type); type != ttError; TQuizScript::getToken(rest, token, type)) {
        gotTokens << token;
        gotTypes << type;
    }
    QCOMPARE(gotTokens, tokens);
    QCOMPARE(gotTypes, types);
}

void tst_QuizScript::extractIfThenElse()
{
    QString condition, thenPart, elsePart;
    TQuizScript::ExtractIfThenElse("if(a>(1),max(b,c),d(e,f))", condition, thenPart, elsePart);
    QCOMPARE(condition, "a>(1)");
    QCOMPARE(thenPart, "max(b,c)");
    QCOMPARE(elsePart, "d(e,f)");
}

void tst_QuizScript::truncToPoints_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("fits");
    QTest::newRow("7.9") << 7.9 << 7 << true;
    QTest::newRow("-2.5") << -2.5 << -2 << true;
    QTest::newRow("highest") << 2147483647.9 << 2147483647 << true;
    QTest::newRow("lowest") << -2147483648.5 << int(-2147483648LL) << true;
    QTest::newRow("above") << 2147483648.0 << 0 << false;
    QTest::newRow("below") << -2147483649.0 << 0 << false;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0 << false;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << false;
}

void tst_QuizScript::truncToPoints()
{
    QFETCH(double, value);
    QFETCH(int, points);
    QFETCH(bool, fits);
    if (fits)
        QCOMPARE(TQuizScript::TruncToPoints(value), points);
    else
        QVERIFY_THROWS_EXCEPTION(EPelloraError, TQuizScript::TruncToPoints(value));
}

// The dry run refuses what the match would refuse whatever the figures, and nothing that only
// some figures of a match would make fail.
void tst_QuizScript::checkQuizScript_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("error");
    QTest::newRow("good") << "if(q_errors>=3,10,0)" << QString();
    QTest::newRow("every variable bound") << "m_totalteams+t_appealsdenied*q_fouls-m_initialquizzers" << QString();
    QTest::newRow("prompt") << "Prompt({\"Fifteen\",[15]},{\"Half\",[5]})" << QString();
    QTest::newRow("division by a figure") << "10/(q_errors-1)" << QString();
    QTest::newRow("divby a figure") << "divby(t_score,q_errors)" << QString();
    QTest::newRow("misspelt variable") << "q_erors*10"
                                       << "unknown variable \"q_erors\"";
    QTest::newRow("misspelt in the branch") << "if(q_errors>2,t_scor,0)"
                                            << "unknown variable \"t_scor\"";
    QTest::newRow("text around a conditional") << "2*if(q_errors>2,10,5)"
                                               << "whole equation";
    QTest::newRow("missing operand") << "t_fouls+"
                                     << "missing an operand";
    QTest::newRow("not an operator") << "q_errors==3"
                                     << "\"==\" is not an operator";
    QTest::newRow("placeholder text")
        << "Enter your equation for calculating points here. (See documentation for help.)"
        << "unknown variable";
}

void tst_QuizScript::checkQuizScript()
{
    QFETCH(QString, expression);
    QFETCH(QString, error);
    try {
        TQuizScript::CheckQuizScript(expression);
        QVERIFY2(error.isEmpty(), "passed, expected an error");
    } catch (const EPelloraError& e) {
        QVERIFY2(!error.isEmpty(), qPrintable(e.Message()));
        QVERIFY2(e.Message().contains(error, Qt::CaseInsensitive), qPrintable(e.Message()));
    }
}

void tst_QuizScript::nestingLimit()
{
    QCOMPARE(Evaluate(Nested(TQuizScript::MAX_NESTING)), 7.0);
    QVERIFY(ErrorOf(Nested(TQuizScript::MAX_NESTING + 1)).contains("more than 100 deep"));
    QVERIFY(ErrorOf(Nested(5000)).contains("more than 100 deep"));
}

void tst_QuizScript::recursionGuardIsReleasedAfterAnError()
{
    TFakeMatch looping("m_scoreforquizzercorrect=m_scoreforquizzercorrect*2", 0);
    QVERIFY_THROWS_EXCEPTION(EPelloraError,
                             TQuizScript(looping, looping).EvaluateQuizScript("m_scoreforquizzercorrect"));
    TFakeMatch plain("m_scoreforquizzercorrect=20", 0);
    QCOMPARE(TQuizScript(plain, plain).EvaluateQuizScript("m_scoreforquizzercorrect"), 20.0);
}

void tst_QuizScript::branchNotTakenReadsNoVariable()
{
    TFakeMatch match("q_errors=1;t_score=5", 0);
    QCOMPARE(TQuizScript(match, match).EvaluateQuizScript("if(q_errors,t_score,t_score+q_score+t_fouls)"), 5.0);
    QCOMPARE(match.fReads, 2);
}

void tst_QuizScript::numbersIgnoreTheSystemLocale()
{
    const QLocale saved;
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // may be missing; the Qt default still changes
    const double value = Evaluate("10/4+0.25");
    const QString text = TQuizScript::FormatValue(2.75);
    QLocale::setDefault(saved);
    std::setlocale(LC_ALL, savedC.c_str());
    QCOMPARE(value, 2.75);
    QCOMPARE(text, "2.75");
}

QTEST_GUILESS_MAIN(tst_QuizScript)
#include "tst_QuizScript.moc"
