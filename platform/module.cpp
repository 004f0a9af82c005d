/*
 * Picks the current application as the program's module, else a static fallback.
 */
#include "platform/module.h"

#include "platform/application.h"

TModule* TModule::Program()
{
    static TModule executable;
    if (TApplication* app = TApplication::Current())
        return app;
    return &executable;
}
