#include "quiz/QuizScript.h"
#include "common/PelloraError.h"
#include "quiz/PromptValueSource.h"
#include "quiz/QuizScriptVariables.h"
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const QString EQUATION_PROMPT = QStringLiteral("prompt");
const QString EQUATION_IF = QStringLiteral("if");

// Variables whose value is being worked out on this thread. A rule equation may read
// m_scoreforquizzercorrect, whose value is itself an equation; asking for it again before it
// is known would evaluate for ever.
thread_local std::array<bool, QUIZ_SCRIPT_VARIABLE_COUNT> gVariablesInProgress{};

class TVariableGuard
{
public:
    explicit TVariableGuard(TQuizScriptVariable variable) : fVariable(variable)
    {
        gVariablesInProgress[fVariable] = true;
    }
    ~TVariableGuard() { gVariablesInProgress[fVariable] = false; }
    TVariableGuard(const TVariableGuard&) = delete;
    TVariableGuard& operator=(const TVariableGuard&) = delete;

private:
    TQuizScriptVariable fVariable;
};

class TCheckOnlyGuard
{
public:
    explicit TCheckOnlyGuard(bool& flag) : fFlag(flag), fSaved(flag) { fFlag = true; }
    ~TCheckOnlyGuard() { fFlag = fSaved; }
    TCheckOnlyGuard(const TCheckOnlyGuard&) = delete;
    TCheckOnlyGuard& operator=(const TCheckOnlyGuard&) = delete;

private:
    bool& fFlag;
    bool fSaved;
};

// The token containers hold a thousand strings each; building and freeing three of them for
// every part of every equation cost more than the evaluation. They are lent out from a pool
// instead, one per use, so that an equation evaluated inside another gets containers of its own.
class TQueueLease
{
public:
    TQueueLease()
    {
        if (fPool.empty()) {
            fQueue = std::make_unique<TExpressionQueue>();
        } else {
            fQueue = std::move(fPool.back());
            fPool.pop_back();
        }
    }
    ~TQueueLease()
    {
        fQueue->Clear();
        fPool.push_back(std::move(fQueue));
    }
    TQueueLease(const TQueueLease&) = delete;
    TQueueLease& operator=(const TQueueLease&) = delete;
    TExpressionQueue& operator*() const { return *fQueue; }
    TExpressionQueue* operator->() const { return fQueue.get(); }

private:
    static thread_local std::vector<std::unique_ptr<TExpressionQueue>> fPool;
    std::unique_ptr<TExpressionQueue> fQueue;
};
thread_local std::vector<std::unique_ptr<TExpressionQueue>> TQueueLease::fPool;

bool IsDigitOrPoint(QChar c)
{
    return c == u'.' || (c >= u'0' && c <= u'9');
}
bool IsNameChar(QChar c)
{
    return c == u'_' || (c >= u'a' && c <= u'z');
}
bool IsLogicalChar(QChar c)
{
    return c == u'&' || c == u'|';
}
bool IsCompareChar(QChar c)
{
    return c == u'!' || c == u'<' || c == u'=' || c == u'>';
}

template <typename Pred> QString TakeRun(QStringView& rest, Pred belongs)
{
    qsizetype length = 1;
    while (length < rest.size() && belongs(rest[length]))
        ++length;
    const QString run = rest.left(length).toString();
    rest = rest.mid(length);
    return run;
}

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

QString DescribeCharacter(QChar c)
{
    if (c.isPrint() && !c.isSpace())
        return QStringLiteral("the character \"%1\"").arg(c);
    return QStringLiteral("the character with code %1").arg(c.unicode());
}

bool IsOperatorType(TTokenType type)
{
    return type == ttOperator || type == ttLogical || type == ttCompare;
}

void MoveTop(TExpressionQueue& from, TExpressionQueue& to)
{
    QString token;
    TTokenType type;
    from.Pop(token, type);
    to.Push(token, type);
}

void MoveToParenthesis(TExpressionQueue& operators, TExpressionQueue& output)
{
    while (!operators.IsEmpty() && operators.TopType() != ttLeftParen)
        MoveTop(operators, output);
}

// Operators of higher or equal precedence already waiting go first: all are left-associative.
void PushOperator(const QString& token, TTokenType type, TExpressionQueue& operators, TExpressionQueue& output)
{
    if (!TQuizScript::IsLanguageOperator(token))
        throw EPelloraError(QStringLiteral("%1 is not an operator of the equation language.").arg(Quoted(token)));
    while (IsOperatorType(operators.TopType()) &&
           TQuizScript::precedence(operators.TopToken()) >= TQuizScript::precedence(token))
        MoveTop(operators, output);
    operators.Push(token, type);
}

void CloseParenthesis(TExpressionQueue& operators, TExpressionQueue& output)
{
    // Without a matching "(" this loop once ran for ever.
    while (operators.TopType() != ttLeftParen) {
        if (operators.IsEmpty())
            throw EPelloraError("The equation has a \")\" without a matching \"(\".");
        MoveTop(operators, output);
    }
    QString token;
    TTokenType type;
    operators.Pop(token, type);
    if (operators.TopType() == ttFunction1 || operators.TopType() == ttFunction2)
        MoveTop(operators, output);
}

QString PopValue(TExpressionQueue& values, const QString& user)
{
    QString token;
    TTokenType type;
    values.Pop(token, type);
    if (type == ttError)
        throw EPelloraError(QStringLiteral("%1 is missing an operand.").arg(Quoted(user)));
    return token;
}

QString Arithmetic(QChar op, double l, double r)
{
    if (op == u'*')
        return TQuizScript::FormatValue(l * r);
    if (op == u'+')
        return TQuizScript::FormatValue(l + r);
    if (op == u'-')
        return TQuizScript::FormatValue(l - r);
    if (r == 0)
        throw EPelloraError("The equation divides by zero.");
    return TQuizScript::FormatValue(l / r);
}

bool Truth(const QString& op, double l, double r)
{
    if (op == u">")
        return l > r;
    if (op == u"<")
        return l < r;
    if (op == u"=")
        return l == r;
    if (op == u">=")
        return l >= r;
    if (op == u"<=")
        return l <= r;
    if (op == u"!=" || op == u"<>")
        return l != r;
    if (op == u"&&")
        return l > 0 && r > 0;
    if (op == u"||")
        return l > 0 || r > 0;
    throw EPelloraError(QStringLiteral("%1 is not an operator of the equation language.").arg(Quoted(op)));
}

qint64 ReadWholeNumber(const QString& text)
{
    const double value = TQuizScript::ReadValue(text);
    if (value != std::trunc(value) || value < -2147483648.0 || value > 2147483647.0)
        throw EPelloraError(QStringLiteral("\"divby\" needs whole numbers, not %1.").arg(text));
    return static_cast<qint64>(value);
}

} // namespace

TQuizScript::TQuizScript(TQuizScriptVariables& variables, TPromptValueSource& promptSource)
    : fVariables(variables), fPromptSource(promptSource)
{
}

double TQuizScript::EvaluateQuizScript(const QString& expression)
{
    return Evaluate(PrepareExpression(expression), 0);
}

void TQuizScript::CheckQuizScript(const QString& expression)
{
    // Nothing is read in the check, so no match need stand behind it.
    class TUnread : public TQuizScriptVariables, public TPromptValueSource
    {
    public:
        qint32 GetQuizScriptVariable(TQuizScriptVariable) override { return 0; }
        qint32 GetPromptValue() override { return 0; }
    } unread;
    TQuizScript script(unread, unread);
    const TCheckOnlyGuard checkOnly(script.fCheckOnly);
    script.Evaluate(PrepareExpression(expression), 0);
}

QString TQuizScript::PrepareExpression(const QString& expression)
{
    QString prepared;
    prepared.reserve(expression.size());
    for (QChar c : expression) {
        if (c == u' ')
            continue;
        prepared += (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
    }
    return prepared;
}

void TQuizScript::getToken(QStringView& rest, QString& token, TTokenType& tokenType)
{
    if (rest.isEmpty()) {
        token.clear();
        tokenType = ttError;
        return;
    }
    const QChar c = rest.front();
    if (c == u'(' || c == u')' || c == u',' || c == u'*' || c == u'+' || c == u'-' || c == u'/') {
        token = c;
        rest = rest.mid(1);
        tokenType = c == u'(' ? ttLeftParen : c == u')' ? ttRightParen : c == u',' ? ttArgumentSeparator : ttOperator;
    } else if (IsLogicalChar(c)) {
        token = TakeRun(rest, IsLogicalChar);
        tokenType = ttLogical;
    } else if (IsCompareChar(c)) {
        token = TakeRun(rest, IsCompareChar);
        tokenType = ttCompare;
    } else if (IsDigitOrPoint(c)) {
        token = TakeRun(rest, IsDigitOrPoint);
        tokenType = ttNumber;
    } else if (IsNameChar(c)) {
        token = TakeRun(rest, IsNameChar);
        if (token == u"floor" || token == u"ceiling")
            tokenType = ttFunction1;
        else if (token == u"max" || token == u"min" || token == u"divby")
            tokenType = ttFunction2;
        else
            tokenType = ttNumberIdentifier;
    } else {
        throw EPelloraError(
            QStringLiteral("The equation holds %1, which is not part of the language.").arg(DescribeCharacter(c)));
    }
}

int TQuizScript::precedence(const QString& op)
{
    if (op == u"&&" || op == u"||")
        return 1;
    if (op == u"<" || op == u">" || op == u"=" || op == u"<=" || op == u">=" || op == u"!=")
        return 2;
    if (op == u"+" || op == u"-")
        return 3;
    if (op == u"*" || op == u"/")
        return 4;
    return 0; // "<>" too: it binds looser than "&&"
}

bool TQuizScript::IsLanguageOperator(const QString& op)
{
    return precedence(op) > 0 || op == u"<>";
}

void TQuizScript::ExtractIfThenElse(const QString& expression, QString& condition, QString& thenPart, QString& elsePart)
{
    // Text before or after the conditional used to be dropped without a word, so that
    // 2*if(1,3,4) gave 3; the conditional must be the whole equation.
    if (!expression.startsWith(QLatin1String("if(")))
        throw EPelloraError(
            QStringLiteral("A conditional must make up the whole equation, as in if(condition,then,else)."));
    std::array<QString*, 3> parts = {&condition, &thenPart, &elsePart};
    int found = 0;
    int depth = 0;
    qsizetype start = 3;
    for (qsizetype i = start; i < expression.size(); ++i) {
        const QChar c = expression[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && depth > 0) {
            --depth;
        } else if (c == u')') {
            if (found != 2)
                throw EPelloraError(QStringLiteral(
                    "A conditional needs a condition, a then-part and an else-part: if(condition,then,else)."));
            if (i != expression.size() - 1)
                throw EPelloraError(QStringLiteral("Nothing may follow the closing \")\" of a conditional."));
            elsePart = expression.mid(start, i - start);
            return;
        } else if (c == u',' && depth == 0 && found < 2) {
            *parts[found++] = expression.mid(start, i - start);
            start = i + 1;
        }
    }
    throw EPelloraError(QStringLiteral("The conditional is missing its closing \")\"."));
}

qint32 TQuizScript::TruncToPoints(double value)
{
    if (!std::isfinite(value))
        throw EPelloraError("The equation's value is not a finite number.");
    const double whole = std::trunc(value);
    if (whole < -2147483648.0 || whole > 2147483647.0)
        throw EPelloraError(
            QStringLiteral("The equation's value %1 is outside the range of points.").arg(FormatValue(value)));
    return static_cast<qint32>(whole);
}

QString TQuizScript::FormatValue(double value)
{
    if (!std::isfinite(value))
        throw EPelloraError("The equation's value is too large to be a number.");
    if (value == 0)
        return QStringLiteral("0"); // never "-0"
    std::array<char, 32> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

double TQuizScript::ReadValue(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    double value = 0;
    const auto result = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    if (bytes.isEmpty() || result.ec != std::errc() || result.ptr != bytes.constData() + bytes.size() ||
        !std::isfinite(value))
        throw EPelloraError(QStringLiteral("The number %1 does not convert.").arg(Quoted(text)));
    return value;
}

double TQuizScript::Evaluate(const QString& prepared, int depth)
{
    if (depth > MAX_NESTING)
        throw EPelloraError(QStringLiteral("The equation nests conditionals more than %1 deep.").arg(MAX_NESTING));
    // A prompt names its buttons, and a caption such as "Fifteen" holds the letters of the
    // conditional: a text that begins with the keyword is a prompt, whatever it holds.
    if (prepared.startsWith(EQUATION_PROMPT))
        return fCheckOnly ? 0 : fPromptSource.GetPromptValue();
    if (prepared.contains(EQUATION_IF))
        return EvaluateConditional(prepared, depth);
    if (prepared.contains(EQUATION_PROMPT))
        return fCheckOnly ? 0 : fPromptSource.GetPromptValue();
    return EvaluateFormula(prepared);
}

double TQuizScript::EvaluateConditional(const QString& prepared, int depth)
{
    QString condition, thenPart, elsePart;
    ExtractIfThenElse(prepared, condition, thenPart, elsePart);
    const bool takeThen = Evaluate(condition, depth + 1) > 0;
    if (fCheckOnly) {
        Evaluate(thenPart, depth + 1);
        Evaluate(elsePart, depth + 1);
        return 0;
    }
    {
        // A fault in the branch not taken would otherwise show only in the match where the
        // condition turns; the rules editor's test must see it now.
        TCheckOnlyGuard checkOnly(fCheckOnly);
        Evaluate(takeThen ? elsePart : thenPart, depth + 1);
    }
    return Evaluate(takeThen ? thenPart : elsePart, depth + 1);
}

double TQuizScript::EvaluateFormula(const QString& prepared)
{
    if (prepared.isEmpty())
        throw EPelloraError("The equation is empty.");
    const TQueueLease postfix;
    ToPostfix(prepared, *postfix);
    return EvaluatePostfix(*postfix);
}

void TQuizScript::ToPostfix(const QString& prepared, TExpressionQueue& output) const
{
    const TQueueLease operators;
    QStringView rest(prepared);
    QString token;
    TTokenType type;
    int count = 0;
    while (!rest.isEmpty()) {
        getToken(rest, token, type);
        if (++count > TExpressionQueue::MAX_TOKENS)
            throw EPelloraError(
                QStringLiteral("The equation has more than %1 tokens.").arg(TExpressionQueue::MAX_TOKENS));
        if (type == ttNumber || type == ttNumberIdentifier)
            output.Push(token, type);
        else if (type == ttFunction1 || type == ttFunction2 || type == ttLeftParen)
            operators->Push(token, type);
        else if (type == ttArgumentSeparator)
            MoveToParenthesis(*operators, output);
        else if (IsOperatorType(type))
            PushOperator(token, type, *operators, output);
        else if (type == ttRightParen)
            CloseParenthesis(*operators, output);
    }
    while (!operators->IsEmpty())
        MoveTop(*operators, output);
}

double TQuizScript::EvaluatePostfix(TExpressionQueue& postfix)
{
    const TQueueLease values;
    QString token;
    TTokenType type;
    while (postfix.HasNext()) {
        postfix.Next(token, type);
        ApplyToken(token, type, *values);
    }
    if (values->IsEmpty())
        throw EPelloraError("The equation gives no value.");
    if (values->Count() > 1)
        throw EPelloraError(QStringLiteral("The equation leaves %1 values where it should give one; "
                                           "an operator may be missing.")
                                .arg(values->Count()));
    return ReadValue(values->TopToken());
}

void TQuizScript::ApplyToken(const QString& token, TTokenType type, TExpressionQueue& values)
{
    switch (type) {
    case ttNumber:
        ReadValue(token); // a run such as "1.2.3" is refused here, in either branch of a conditional
        values.Push(token, type);
        break;
    case ttNumberIdentifier: values.Push(ReadVariable(token), ttNumber); break;
    case ttOperator:
    case ttLogical:
    case ttCompare: {
        const QString right = PopValue(values, token);
        const QString left = PopValue(values, token);
        values.Push(Calculate(token, left, right), ttNumber);
        break;
    }
    case ttFunction1: values.Push(CallFunction(token, PopValue(values, token), QString()), ttNumber); break;
    case ttFunction2: {
        const QString b = PopValue(values, token);
        const QString a = PopValue(values, token);
        values.Push(CallFunction(token, a, b), ttNumber);
        break;
    }
    case ttArgumentSeparator:
    case ttLeftParen:
    case ttRightParen:
    case ttError: break; // a "(" left open is passed over
    }
}

QString TQuizScript::ReadVariable(const QString& name)
{
    // An unknown name once travelled on as a value and was noticed only if it was the result.
    TQuizScriptVariable variable;
    if (!FindQuizScriptVariable(name, variable))
        throw EPelloraError(QStringLiteral("The equation uses the unknown variable %1.").arg(Quoted(name)));
    if (fCheckOnly || variable == qvInitialQuizzers)
        return QStringLiteral("0");
    if (gVariablesInProgress[variable])
        throw EPelloraError(QStringLiteral("The equation refers to itself through %1.").arg(Quoted(name)));
    const TVariableGuard guard(variable);
    return QString::number(fVariables.GetQuizScriptVariable(variable));
}

QString TQuizScript::Calculate(const QString& op, const QString& left, const QString& right) const
{
    const double l = ReadValue(left);
    const double r = ReadValue(right);
    if (fCheckOnly)
        return QStringLiteral("0");
    if (op.size() == 1 && (op == u"*" || op == u"+" || op == u"-" || op == u"/"))
        return Arithmetic(op.front(), l, r);
    return Truth(op, l, r) ? QStringLiteral("1") : QStringLiteral("0");
}

QString TQuizScript::CallFunction(const QString& name, const QString& a, const QString& b) const
{
    if (name == u"floor" || name == u"ceiling") {
        const double x = ReadValue(a);
        return fCheckOnly ? QStringLiteral("0") : FormatValue(name == u"floor" ? std::floor(x) : std::ceil(x));
    }
    if (name == u"divby") {
        if (fCheckOnly)
            return QStringLiteral("0");
        const qint64 dividend = ReadWholeNumber(a);
        const qint64 divisor = ReadWholeNumber(b);
        if (divisor == 0)
            throw EPelloraError("\"divby\" divides by zero.");
        return dividend >= 1 && dividend % divisor == 0 ? QStringLiteral("1") : QStringLiteral("0");
    }
    const double x = ReadValue(a);
    const double y = ReadValue(b);
    if (fCheckOnly)
        return QStringLiteral("0");
    return FormatValue(name == u"max" ? std::max(x, y) : std::min(x, y));
}
