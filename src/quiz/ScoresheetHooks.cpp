#include "quiz/ScoresheetHooks.h"

namespace {
TScoresheetHooks gNoHooks;
TScoresheetHooks* gHooks = &gNoHooks;
} // namespace

TScoresheetHooks& ScoresheetHooks()
{
    return *gHooks;
}

void SetScoresheetHooks(TScoresheetHooks* hooks)
{
    gHooks = hooks ? hooks : &gNoHooks;
}
