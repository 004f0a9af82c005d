#include "platform/dialog_template.h"

#include <map>
#include <memory>

namespace {

// Each template lives on the heap, so a pointer handed out stays valid while
// other templates come and go.
std::map<int, std::unique_ptr<TDialogTemplate>>& Templates()
{
    static std::map<int, std::unique_ptr<TDialogTemplate>> templates;
    return templates;
}

}  // namespace

void RegisterDialogTemplate(const TDialogTemplate& dialogTemplate)
{
    Templates()[dialogTemplate.Id] = std::make_unique<TDialogTemplate>(dialogTemplate);
}

const TDialogTemplate* FindDialogTemplate(int id)
{
    const auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : it->second.get();
}

void UnregisterDialogTemplate(int id) { Templates().erase(id); }
