#pragma once
#include <QString>
#include <QtGlobal>
#include <array>

// The classes of token in a scoring equation. ttError is what an empty container reports.
enum TTokenType : quint8 {
    ttNumber,
    ttNumberIdentifier, // a variable
    ttFunction1,        // one-argument function
    ttFunction2,        // two-argument function
    ttArgumentSeparator,
    ttOperator,
    ttLogical,
    ttCompare,
    ttLeftParen,
    ttRightParen,
    ttError
};

// A fixed-capacity run of tokens that serves the equation evaluator as a stack (Push, Pop, Top)
// and as a queue read front to back (HasNext, Next).
class TExpressionQueue
{
public:
    static constexpr qint32 MAX_TOKENS = 1000;

    void Clear();
    void Push(const QString& token, TTokenType type); // throws EPelloraError when full
    void Pop(QString& token, TTokenType& type);       // empty: "" and ttError, stays empty
    void Top(QString& token, TTokenType& type) const; // empty: "" and ttError
    QString TopToken() const;
    TTokenType TopType() const;
    bool IsEmpty() const { return FtopIndex == 0; }
    qint32 Count() const { return FtopIndex; }
    bool HasNext() const { return FNextIndex < FtopIndex; }
    void Next(QString& token, TTokenType& type); // past the end: "" and ttError

private:
    std::array<QString, MAX_TOKENS> queueToken;
    std::array<TTokenType, MAX_TOKENS> queueType{};
    qint32 FtopIndex = 0;  // number of entries
    qint32 FNextIndex = 0; // entries already read by Next
};
