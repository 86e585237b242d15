"""What the schema says, as plain data. docs/model.md describes the text it is read from."""

from dataclasses import dataclass, field

CONTEXTS = ("App", "Audio", "Config", "Game", "GameState", "Input")
# In the order in which the events of one component run.
EVENT_KINDS = {"self": "Self", "self-removed": "SelfRemoved", "any": "Any", "any-removed": "AnyRemoved"}


class SchemaError(Exception):
    """A mistake in the schema. `where` is "file:line"."""

    def __init__(self, where, message):
        super().__init__(f"{where}: error: {message}")


@dataclass
class Field:
    name: str
    type: str
    comment: str = ""
    where: str = ""


@dataclass
class Index:
    where: str
    name: str
    primary: bool
    fields: list[str]
    function: str | None
    without: str | None


@dataclass
class Cleanup:
    kind: str
    positions: dict[str, int]


@dataclass
class Component:
    where: str
    name: str
    meaning: list[str]
    contexts: list[str]
    record: str
    fields: list[Field] = field(default_factory=list)
    unique: bool = False
    prefix: str = "is"
    events: list[str] = field(default_factory=list)
    priority: int = 0
    cleanup: Cleanup | None = None
    indices: list[Index] = field(default_factory=list)
    shortcut: str | None = None
    follows: str | None = None


@dataclass
class Schema:
    includes: set[str] = field(default_factory=set)
    declarations: set[tuple[str, str]] = field(default_factory=set)
    components: list[Component] = field(default_factory=list)
