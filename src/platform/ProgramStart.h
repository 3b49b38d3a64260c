#pragma once
#include "common/Constants.h"
#include "platform/WindowRegistry.h"
#include <memory>

// What every program does before it creates its main window: take the program folder as the
// current directory and, for the members that allow only one of the family, run the
// single-instance test. The returned registration keeps the program's title listed for as long
// as it lives; null means the program must end.
std::unique_ptr<TWindowRegistry> StartFamilyProgram(TWindowIndex ownTitle, bool singleInstance);
