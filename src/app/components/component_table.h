/*
 * Declares the entry point that main calls and the group functions behind it, each defined in a
 * source file of its own.
 */
#pragma once

namespace Drov {

/// Lets data name the game's components.
void RegisterGameComponents();

// A new group needs both a declaration here and a call in RegisterGameComponents, or its names
// never reach the table.
void RegisterCoreComponents();
void RegisterPlatformComponents();
void RegisterWidgetComponents();
void RegisterMapComponents();
void RegisterWorldComponents();
void RegisterTurnComponents();
void RegisterElementComponents();
void RegisterTriggerComponents();
void RegisterEnemyComponents();
void RegisterBossComponents();
void RegisterPresentationComponents();
void RegisterInterfaceComponents();

}  // namespace Drov
