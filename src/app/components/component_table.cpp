#include "app/components/component_table.h"

namespace Drov {

void RegisterGameComponents() {
  RegisterCoreComponents();
  RegisterMapComponents();
  RegisterTurnComponents();
  RegisterElementComponents();
  RegisterEnemyComponents();
  RegisterPresentationComponents();
  RegisterInterfaceComponents();
}

}  // namespace Drov
