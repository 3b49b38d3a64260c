#pragma once
#include <QByteArray>
#include <QString>

// The Windows "ANSI" code page the family's files were written in (Windows-1252).
namespace AnsiText {
QString Decode1252(const QByteArray& bytes);
bool Fits1252(const QString& text);
QByteArray Encode1252(const QString& text); // characters outside the code page become '?'
bool IsValidUtf8(const QByteArray& bytes);
// UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString DecodeUtf8Or1252(const QByteArray& bytes);
// Windows-1252 when every character fits, else UTF-8.
QByteArray Encode1252OrUtf8(const QString& text);
// Bytes that DecodeUtf8Or1252 reads back as the same text: Windows-1252 when every character fits
// and those bytes do not also read as other UTF-8 text, else UTF-8 with a byte-order mark (two
// when the text itself begins with one).
QByteArray EncodeReadingBack(const QString& text);
} // namespace AnsiText
