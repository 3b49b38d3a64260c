#pragma once
#include <QString>

// The single-instance test of the match program, the lite programs and the configuration tool:
// the title of the first running member of the family found (rows 1 to 4 of the window titles,
// in that order), or "" when none runs.
QString RunningFamilyTitle();

// Runs the test; when a member runs, shows the warning and returns false.
bool PassSingleInstanceTest();

QString SingleInstanceWarning(const QString& title);
