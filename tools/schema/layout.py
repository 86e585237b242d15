"""Works out each context's slots, events and cleanup order, and checks the entries against one another."""

import math
from dataclasses import dataclass

from schema import CONTEXTS, EVENT_KINDS, Component, SchemaError


def sort_name(component):
    # A tilde sorts after every letter, so this comes after all whose names begin like the one that is followed.
    return f"{component.follows}~{component.name}" if component.follows else component.name


@dataclass
class Event:
    """One kind of change event of one component in one context."""

    context: str
    component: Component
    kind: str

    @property
    def removal(self):
        return self.kind.endswith("Removed")

    def spell(self, component_name, context):
        return context + "Any" * self.kind.startswith("Any") + component_name + "Removed" * self.removal

    def name_for(self, component_name):
        """An event of a component that several contexts share begins with the context's name."""
        return self.spell(component_name, self.context if len(self.component.contexts) > 1 else "")

    @property
    def name(self):
        """That of its listener component."""
        return f"{self.name_for(self.component.name)}Listener"

    @property
    def record(self):
        return f"{self.name}Component"

    @property
    def interface(self):
        return f"I{self.name}"

    @property
    def operation(self):
        return f"On{self.spell(self.component.name, '')}"

    @property
    def arguments(self):
        return [] if self.removal else self.component.fields


class Context:
    def __init__(self, name, schema):
        self.name = name
        self.entity = f"{name}Entity"
        self.lookup = f"{name}ComponentsLookup"
        self.components = sorted((each for each in schema.components if name in each.contexts), key=slot_order)
        self.events = [
            Event(name, component, kind)
            for component in sorted(self.components, key=lambda each: (each.priority, sort_name(each).lower()))
            for word, kind in EVENT_KINDS.items() if word in component.events
        ]
        # A slot holds a component, or the listeners of an event.
        self.slots = sorted(self.components + self.events, key=slot_order)
        self.cleanups = sorted((each for each in self.components if each.cleanup),
                               key=lambda each: each.cleanup.positions.get(name, math.inf))
        self.indices = [(component, index) for component in self.components for index in component.indices]
        self.check()

    def slot(self, holder):
        """The C++ constant for the slot of a component or of an event's listeners."""
        return f"::{self.lookup}::{holder.name}"

    def check(self):
        by_name = {component.name: component for component in self.components}
        for component in self.components:
            if component.follows and component.follows not in by_name:
                raise SchemaError(component.where, f"{self.name} has no component {component.follows} to follow")
        for _, index in self.indices:
            if index.without and index.without not in by_name:
                raise SchemaError(index.where, f"{self.name} has no component {index.without}")
        require_distinct("index", [(index.name, index.where) for _, index in self.indices])
        require_distinct("shortcut", [(each.shortcut, each.where) for each in self.components if each.shortcut])


def slot_order(holder):
    name = f"{holder.name_for(sort_name(holder.component))}Listener" if isinstance(holder, Event) else sort_name(holder)
    return f"{name}Component".lower()


def require_distinct(what, names_and_places):
    first_places = {}
    for name, where in names_and_places:
        if name in first_places:
            raise SchemaError(where, f"the {what} {name} is already defined at {first_places[name]}")
        first_places[name] = where


def lay_out(schema):
    require_distinct("component", [(component.name, component.where) for component in schema.components])
    require_distinct("record", [(component.record, component.where) for component in schema.components])
    return [Context(name, schema) for name in CONTEXTS]
