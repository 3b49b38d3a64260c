#include "platform/DriveProvider.h"

TDriveProvider* gDriveProvider = nullptr;
