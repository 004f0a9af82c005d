#include "resources/templates/game_dialog_templates.h"

void RegisterGameDialogTemplates()
{
    for (TDialogTemplate (*make)() : {NewGameTemplate, OptionsTemplate, PlayerKeyTemplate, HighScoresTemplate,
                                      WinnersTemplate, AboutLumoTemplate, AboutTeamTemplate, SplashTemplate,
                                      LanguageTemplate, HostGameTemplate, JoinGameTemplate}) {
        const TDialogTemplate t = make();
        // Registering again would replace a template that an open dialog may
        // still be built from; one already known stays as it is.
        if (!FindDialogTemplate(t.Id))
            RegisterDialogTemplate(t);
    }
}
