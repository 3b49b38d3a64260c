#include "quiz/ExpressionQueue.h"
#include "common/PelloraError.h"

void TExpressionQueue::Clear()
{
    FtopIndex = 0;
    FNextIndex = 0;
}

void TExpressionQueue::Push(const QString& token, TTokenType type)
{
    if (FtopIndex >= MAX_TOKENS)
        throw EPelloraError(QStringLiteral("The equation has more than %1 tokens.").arg(MAX_TOKENS));
    queueToken[FtopIndex] = token;
    queueType[FtopIndex] = type;
    ++FtopIndex;
}

void TExpressionQueue::Pop(QString& token, TTokenType& type)
{
    Top(token, type);
    if (FtopIndex > 0) {
        --FtopIndex;
        FNextIndex = qMin(FNextIndex, FtopIndex);
    }
}

void TExpressionQueue::Top(QString& token, TTokenType& type) const
{
    token = TopToken();
    type = TopType();
}

QString TExpressionQueue::TopToken() const
{
    return FtopIndex > 0 ? queueToken[FtopIndex - 1] : QString();
}

TTokenType TExpressionQueue::TopType() const
{
    return FtopIndex > 0 ? queueType[FtopIndex - 1] : ttError;
}

void TExpressionQueue::Next(QString& token, TTokenType& type)
{
    if (!HasNext()) {
        token.clear();
        type = ttError;
        return;
    }
    token = queueToken[FNextIndex];
    type = queueType[FNextIndex];
    ++FNextIndex;
}
