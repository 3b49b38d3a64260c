#pragma once
#include <QString>

class TScoresheets;

// The results file of a tournament room: the final figures of every completed match, which the
// schedule editor and the command centre read to rank teams and quizzers. Declared iso-8859-1.
class TResultsFile
{
public:
    // The document's elements, one per line, indented by depth (without the declaration).
    static QString ElementText(const TScoresheets& store);
    // Declaration and elements as Latin-1 bytes through a save file; false when not written whole.
    static bool Write(const TScoresheets& store, const QString& fileName);
};
