/*
 * Fills the component table by running the twelve group functions one after another; main calls it
 * before loading the first scene.
 */
#include "app/components/component_table.h"

namespace Drov {

void RegisterGameComponents() {
  RegisterCoreComponents();
  RegisterPlatformComponents();
  RegisterWidgetComponents();
  RegisterMapComponents();
  RegisterWorldComponents();
  RegisterTurnComponents();
  RegisterElementComponents();
  RegisterTriggerComponents();
  RegisterEnemyComponents();
  RegisterBossComponents();
  RegisterPresentationComponents();
  RegisterInterfaceComponents();
}

}  // namespace Drov
