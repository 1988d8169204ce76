#include "app/components/component_table.h"

namespace Drov {

void RegisterGameComponents() {
  RegisterCoreComponents();
  RegisterMapComponents();
  RegisterTurnComponents();
  RegisterEnemyComponents();
  RegisterPresentationComponents();
}

}  // namespace Drov
