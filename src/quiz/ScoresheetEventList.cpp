#include "quiz/Scoresheet.h"
#include "quiz/ScoresheetHooks.h"

// The screen follows the sheet: every change of the events hands the lists to the engine's review
// page. The lines of the list and the exported summary are not formatted here yet; until they are,
// the review page is told that the events changed and shows an empty list.
void TScoresheet::UpdateEventsListBox(const QString& saveFile)
{
    if (saveFile.isEmpty())
        ScoresheetHooks().FillEventLists(QString(), QStringList());
}
