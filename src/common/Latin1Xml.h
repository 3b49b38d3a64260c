#pragma once
#include "common/XmlElement.h"
#include <QByteArray>
#include <QString>

// The family's XML files declare iso-8859-1 and hold one byte per character. They are written
// as real Latin-1 bytes: a character the code page cannot hold becomes a numeric character
// reference, so nothing is lost. They are read honouring their declaration. No DTD or external
// entity is ever read: a file that carries a DTD is refused.
namespace Latin1Xml {

inline constexpr char Declaration[] = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";

// Latin-1 bytes of XML text. Characters above U+00FF, and the C1 controls U+0080..U+009F (which
// older readers took as Windows-1252 letters), become "&#N;"; surrogate pairs one reference.
QByteArray EncodeLatin1(const QString& xmlText);

// The declaration line, then the element text, with CRLF line ends and a final line end.
QByteArray DocumentBytes(const QString& elementText);

// Writes DocumentBytes through a save file: the old file stays whole unless the new one is.
bool WriteFile(const QString& fileName, const QString& elementText);

// The root element of the document; raises EPelloraError, with the parser's text, for bytes
// that are not well-formed XML, carry a DTD, nest deeper than 64 or name an unknown encoding.
TXmlElement Parse(const QByteArray& bytes);

// Parse of the file's bytes; a file that cannot be opened raises EPelloraError.
TXmlElement ReadFile(const QString& fileName);

} // namespace Latin1Xml
