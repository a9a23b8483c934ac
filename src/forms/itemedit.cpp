#include "itemedit.h"

TItemEditForm::TItemEditForm(TMDIChild* characterWindow) : CharacterWindow(characterWindow) {}
