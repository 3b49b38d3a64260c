#pragma once
#include <QString>

// The program folder (the folder of the executable), with a trailing '/'. Tests set their own.
QString AppDir();
void SetAppDir(const QString& folder);
// Makes the program folder the current directory, so relative paths resolve against it.
void EnterProgramFolder();
