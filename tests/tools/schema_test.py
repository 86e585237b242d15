"""Tests of the generator in tools/schema."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "schema"))

from layout import lay_out
from reader import read_schema
from records import declarations_header
from schema import SchemaError


def entry(name, *lines):
    return f"/// Its meaning.\ncomponent {name}\n" + "".join(f"    {line}\n" for line in lines)


def contexts_of(text):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "Test.schema"
        path.write_text(f"context Game\n{text}")
        return {context.name: context for context in lay_out(read_schema([path]))}


class SchemaGeneratorTest(unittest.TestCase):
    def test_a_mistake_is_reported_with_its_file_and_line(self):
        for text, line, complaint in [
            ("component Coin\n", 2, "needs a `///` line"),
            ("    unique\n", 2, "belongs under a component"),
            ("context Nowhere\n", 2, "unknown context"),
            (entry("Coin", "uniqe"), 4, "unknown line"),
            (entry("Coin", "Value:"), 4, "expected `Name: type`"),
            (entry("Coin", "Value: int", "Value: int"), 5, "given twice"),
            (entry("Coin", "events often"), 4, "unknown event"),
            (entry("Coin", "cleanup destroy Gme=1"), 4, "unknown context"),
            (entry("Coin", "Value: int", "prefix are"), 3, "only a flag"),
            (entry("Coin", "Value: int", "index primary Id"), 5, "has no field Id"),
            (entry("Coin", "Value: int", "index multi Value without Gone"), 5, "no component Gone"),
            (entry("Coin", "follows Gone"), 3, "no component Gone"),
            (entry("Coin", "shortcut coin"), 3, "shared pointer"),
            (entry("Coin") + entry("Coin"), 5, "already defined at .*Test.schema:3"),
        ]:
            with self.subTest(text), self.assertRaisesRegex(SchemaError, f"Test.schema:{line}: error: .*{complaint}"):
                contexts_of(text)

    def test_a_mistyped_field_is_blamed_on_its_own_line_by_the_compiler(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "Test.schema"
            path.write_text("context Game\n" + entry("Coin", "Count: int", "Value: itn"))
            header = Path(folder) / "Declarations.h"
            header.write_text(declarations_header(read_schema([path])))
            compiled = subprocess.run(["c++", "-std=c++20", "-fsyntax-only", f"-I{ROOT / 'src'}", header],
                                      capture_output=True, text=True)
        first_error = next(line for line in compiled.stderr.splitlines() if "error:" in line)
        self.assertRegex(first_error, r"Test\.schema:5:\d+: error: .*itn")

    def test_slots_events_and_cleanups_each_have_their_own_order(self):
        contexts = contexts_of(
            entry("Level", "events any-removed self", "cleanup remove")
            + entry("LevelBounds", "events any", "cleanup remove 2")
            + entry("Apple", "events self", "follows LevelBounds")
            + entry("Closed", "contexts App Game", "events self", "priority 1", "cleanup destroy App=9 Game=1"))
        game = contexts["Game"]

        def names(holders):
            return " ".join(holder.name for holder in holders)

        self.assertEqual(names(game.slots), "AnyLevelBoundsListener AnyLevelRemovedListener Closed GameClosedListener "
                                            "LevelBounds Apple AppleListener Level LevelListener")
        self.assertEqual(names(game.events), "LevelListener AnyLevelRemovedListener AnyLevelBoundsListener "
                                             "AppleListener GameClosedListener")
        self.assertEqual(names(game.cleanups), "Closed LevelBounds Level")
        self.assertEqual(names(contexts["App"].slots), "AppClosedListener Closed")


if __name__ == "__main__":
    unittest.main()
