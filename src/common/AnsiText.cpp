#include "common/AnsiText.h"
#include <QStringDecoder>
#include <array>

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves undefined,
// which decode as the C1 control of the same value.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int EncodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c || (kHigh[i] == 0 && c == 0x80 + i))
            return 0x80 + i;
    return -1;
}
} // namespace

namespace AnsiText {

QString Decode1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<quint8>(ch);
        const char16_t mapped = (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : b;
        out.append(QChar(mapped ? mapped : char16_t(b)));
    }
    return out;
}

bool Fits1252(const QString& text)
{
    for (QChar c : text)
        if (EncodeChar(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray Encode1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = EncodeChar(c.unicode());
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

bool IsValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString DecodeUtf8Or1252(const QByteArray& bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(body.mid(3));
    return IsValidUtf8(body) ? QString::fromUtf8(body) : Decode1252(body);
}

QByteArray Encode1252OrUtf8(const QString& text)
{
    return Fits1252(text) ? Encode1252(text) : text.toUtf8();
}

QByteArray EncodeReadingBack(const QString& text)
{
    if (Fits1252(text)) {
        const QByteArray bytes = Encode1252(text);
        if (DecodeUtf8Or1252(bytes) == text)
            return bytes;
    }
    // The reader drops the mark, and QString::fromUtf8 drops one more: a text that itself begins
    // with a mark keeps it behind two.
    const QByteArray mark("\xEF\xBB\xBF");
    return (text.startsWith(QChar(0xFEFF)) ? mark + mark : mark) + text.toUtf8();
}

} // namespace AnsiText
