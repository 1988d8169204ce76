"""The scripted events among a dressing file's objects."""

_SEQUENCER = "InteractionTriggerManager"
_DIALOGS = ("DialogTriggerAction", "InputScannerDialogTriggerAction")
_TRIGGERS = {
    "Start": "OnStartTrigger",
    "OnEnable": "OnEnableTrigger",
    "ButtonInteract": "ButtonInteractTrigger",
    "EnterPosition": "EnterPositionTrigger",
    "ExitPosition": "ExitPositionTrigger",
    "OnRoomChange": "OnRoomChangeTrigger",
}
_ACTIONS = {
    "AnimationTransition": "AnimationTriggerAction",
    "Camera": "CameraMoveTriggerAction",
    "Dialog": "DialogTriggerAction",
    "DoorModifier": "DoorModifierTriggerAction",
    "InputLocker": "InputLockerTriggerAction",
    "PathModifier": "PathModifierTriggerAction",
    "StageClear": "StageClearTriggerAction",
}


def generate(node):
    """A sequencer with an "editor" list gets exactly those actions, in that order, and the trigger
    that it names. Settings written for them are kept. Any other object stays as it is."""
    written = node.get("components", {})
    sequencer = written.get(_SEQUENCER, {})
    if "editor" not in sequencer:
        return node.object()

    keys = [_look_up(_TRIGGERS, sequencer.get("trigger", "Start"))]
    for entry in sequencer["editor"].items():
        action = _look_up(_ACTIONS, entry)
        keys.append(f"{action}#{len(keys)}" if action in keys else action)
    components = {key: value for key, value in written.object().items()
                  if "TriggerAction" not in key}
    components |= {key: written.object().get(key, {}) for key in keys}
    components[_SEQUENCER] = {key: value for key, value in sequencer.object().items()
                              if key != "editor"}
    return node.object() | {"components": components}


def check_dialogs(objects, level, room, conversations):
    """`conversations` holds the (level, room, id) of every line of the texts."""
    for node in objects.items():
        components = node.get("components", {})
        for key, fields in components.object().items():
            if key.partition("#")[0] not in _DIALOGS or fields is None:
                continue
            action = components[key]
            filed = (level, str(room))
            if fields.get("customEntry"):
                filed = (action["customLevel"].text(), action["customRoom"].text())
            if (*filed, action["id"].text()) not in conversations:
                action.fail('the texts have no line with the level "{}", the room "{}" and this id'
                            .format(*filed))
        check_dialogs(node.get("children", []), level, room, conversations)


def _look_up(table, node):
    if node.text() not in table:
        node.fail(f"expected one of: {', '.join(table)}")
    return table[node.text()]
