#include "app/components/component_table.h"

namespace Drov {

void RegisterGameComponents() {
  RegisterCoreComponents();
  RegisterMapComponents();
  RegisterTurnComponents();
  RegisterElementComponents();
  RegisterTriggerComponents();
  RegisterEnemyComponents();
  RegisterPresentationComponents();
  RegisterInterfaceComponents();
}

}  // namespace Drov
