#pragma once
#include <QString>

// English ordinal suffix: "st", "nd", "rd" or "th".
QString NumberSuffix(int n);

// The four-part version of a program of this family, read from the executable. False, with the
// outputs untouched, for any other file.
bool GetFileVer(const QString& fileName, quint16& major, quint16& minor, quint16& release, quint16& build);

// The version of the running program.
QString ProgramVersionString();

// Loads the file as XML: "" when it is well formed, "Invalid XML: " and the parser's text when
// not. No DTD or external entity is ever read. A file that cannot be opened raises EPelloraError.
QString ValidateXML(const QString& fileName);
