"""Kills the game at random moments while a seeded player plays it, and checks each next start.

The game runs in the driver, as a process of its own, on one data folder. At a seeded moment, in the middle of whatever
it is doing (starting, folding, saving), it gets SIGKILL. What the store held at that moment is read from the files it
left, by a reader of our own. The next start must reach the menu or a level without a caught error, and hold every
level, coin, key, unlock and building that had been saved; then it must let the player reach a playable level.

Arguments: the driver program, then those of unittest. PLYFOLD_KILLS sets the number of kills (a short run by default)
and PLYFOLD_KILLS_SEED the seed. PLYFOLD_KILLS_KEEP_GOING=1 makes a long run go on past a finding and fail at the end,
and PLYFOLD_KILLS_TRACE=1 prints each command as it goes. scripts/soak runs the long form.
"""

import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

DRIVER = sys.argv[1]
# Of the two players together.
KILLS = int(os.environ.get("PLYFOLD_KILLS", "24"))
SEED = int(os.environ.get("PLYFOLD_KILLS_SEED", "1"))
KEEPS_GOING = os.environ.get("PLYFOLD_KILLS_KEEP_GOING") == "1"
TRACES = os.environ.get("PLYFOLD_KILLS_TRACE") == "1"
FIRST_CLOCK = 1704067200
# Kills between two lines of progress, for a long run that is stopped early.
KILLS_BETWEEN_REPORTS = 50
# The driver answers each command; under the sanitizers on a busy machine a start takes seconds.
ANSWER_SECONDS = 120

# Saved values that nothing a player does lowers. Coins and keys are spent, so they are held only by a start.
LEVELS = re.compile(r"Plyfold\.(CompletedLevels|HighestLevel)|Game\.Idle\.(Building|Decoration|Upgrade)\..*\.Level|"
                    r"Game\.Idle\.Island\..*\.Unlocked")
BALANCES = re.compile(r"Game\.(Currency|Keys)")
# The skin screen's button that pays for the next ingredient.
BUY_BUTTON = "/UnlockRandomMoneyButton"
# The controls that lead forward or out of a popup, in the order a player looks for them.
WAYS_OUT = ("play", "close", "continue", "claim", "collect", "nothanks", "back")


def read_store(folder):
    """Every value of the settings store in `folder`, as a fresh start would find it.

    The files are copied first: opening a database recovers its log, and closing it moves the log into the file, which
    must not happen behind the game's back."""
    with tempfile.TemporaryDirectory() as copy:
        for name in ("settings.db", "settings.db-wal"):
            if (folder / name).exists():
                shutil.copyfile(folder / name, Path(copy) / name)
        if not (Path(copy) / "settings.db").exists():
            return {}
        database = sqlite3.connect(Path(copy) / "settings.db")
        try:
            return dict(database.execute("SELECT key, value FROM settings"))
        finally:
            database.close()


def ingredients(values):
    return set(filter(None, str(values.get("Plyfold.Skin.Unlocked", "")).split(", ")))


def losses(saved, now, balances=False):
    """What `saved` held that `now` has lost; with `balances`, coins and keys too."""
    found = []
    for key, value in saved.items():
        if (LEVELS.fullmatch(key) or balances and BALANCES.fullmatch(key)) and isinstance(value, int):
            if not isinstance(now.get(key), int) or now[key] < value:
                found.append(f"{key} was {value}, now {now.get(key)}")
        elif key == "Plyfold.Skin.Unlocked":
            missing = ingredients(saved) - ingredients(now)
            if missing:
                found.append(f"{key} has lost {', '.join(sorted(missing))}")
    return found


def seed_store(folder, values):
    """Writes a save, in the store's own format, for the game to start from."""
    folder.mkdir(parents=True, exist_ok=True)
    database = sqlite3.connect(folder / "settings.db")
    with database:
        database.execute("CREATE TABLE settings(key TEXT PRIMARY KEY, value)")
        database.executemany("INSERT INTO settings VALUES(?, ?)", values.items())
    database.close()


class Game:
    """One run of the driver."""

    def __init__(self, folder, seed, clock):
        self.folder = folder
        self.log = folder.parent / f"{folder.name}.log"
        with open(self.log, "w") as log:
            self.process = subprocess.Popen(
                [DRIVER, "--data", folder, "--seed", str(seed), "--clock", str(clock), "--debug"],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)
        self.killer = None

    def send(self, line):
        """The answer, or None once the process has ended."""
        if TRACES:
            print(">", line, file=sys.stderr)
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, ValueError):
            return None
        answer = self.process.stdout.readline()
        # A kill can land while a long answer is being written; the part that got out ends without its newline.
        return json.loads(answer) if answer.endswith("\n") else None

    def kill_after(self, seconds):
        self.killer = threading.Timer(seconds, self.process.send_signal, [signal.SIGKILL])
        self.killer.start()

    def end(self):
        """Waits for the kill, and gives the exit code."""
        if self.killer:
            self.killer.join()
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.process.stdout.close()
        return self.process.wait(timeout=ANSWER_SECONDS)

    def log_tail(self, lines=20):
        return "\n".join(self.log.read_text(errors="replace").splitlines()[-lines:])


class Player:
    """A seeded player: mostly the way forward, now and then a fold or a stray tap, and wins often enough to move on."""

    def __init__(self, rng):
        self.rng = rng
        # Ingredients paid for in this run, whose price the store has taken.
        self.bought = 0
        self.buys = False

    def on_level(self, game):
        """Whether a level can be played: a fresh board, or a tower that is still being stacked."""
        screen = game.send("screen")
        if screen is None or screen["modals"] or screen["ad"]:
            return False
        board = game.send("board")
        return bool(board and board["ok"] and not set(board["flags"]) - {"NoMoreMoves", "WrongMove"})

    def way_out(self, screen):
        if screen["ad"] and self.rng.random() < 0.8:
            return "wait 1"
        for way in WAYS_OUT:
            for control in screen["controls"]:
                if way in control["path"].rsplit("/", 1)[-1].lower() and self.rng.random() < 0.7:
                    return self.tap(control)
        # Popups offer their buttons after a moment.
        roll = self.rng.random()
        if roll < 0.5:
            return "wait 0.5"
        if roll < 0.7 or not screen["controls"]:
            return "back"
        return self.tap(self.rng.choice(screen["controls"]))

    def reach_level(self, game, tries=100):
        """Whether a playable level was reached the way a player would."""
        for _ in range(tries):
            if self.on_level(game):
                return True
            screen = game.send("screen")
            if screen is None or game.send(self.way_out(screen)) is None:
                return False
        return False

    def move(self, game):
        """Plays one move; false once the process has ended."""
        screen = game.send("screen")
        board = game.send("board")
        if screen is None or board is None:
            return False
        roll = self.rng.random()
        if board["ok"] and not screen["modals"] and not screen["ad"]:
            if roll < 0.1:
                line = "option LevelComplete"
            elif roll < 0.6 and board["stacks"]:
                line = self.drag(self.rng.choice(board["stacks"]))
            elif roll < 0.9 and screen["controls"]:
                # On a stacking level, mostly a tap that drops the block.
                line = self.tap(self.rng.choice(screen["controls"]))
            else:
                line = f"wait {self.rng.uniform(0.05, 2):.2f}"
        elif roll < 0.7:
            line = self.way_out(screen)
        elif roll < 0.9 and screen["controls"]:
            line = self.tap(self.rng.choice(screen["controls"]))
        else:
            line = f"wait {self.rng.uniform(0.05, 2):.2f}"
        self.buys = self.buys and line.startswith("tap")
        if game.send(line) is None:
            return False
        self.bought += self.buys
        return True

    def drag(self, stack):
        x, y = stack["at"]
        dx, dy = self.rng.choice([(1, 0), (-1, 0), (0, 1), (0, -1)])
        length = self.rng.uniform(60, 160)
        return f"drag {x:.1f} {y:.1f} {x + dx * length:.1f} {y + dy * length:.1f}"

    def tap(self, control):
        self.buys = control["path"].endswith(BUY_BUTTON)
        return f"tap {control['at'][0]:.1f} {control['at'][1]:.1f}"


class KillsTest(unittest.TestCase):
    # Most kills fall while the player plays; some while the game is still starting, before any input.
    STARTUP_KILLS_IN_TEN = 3
    LONGEST_LIFE_SECONDS = 1.5
    LONGEST_STARTUP_SECONDS = 0.6

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)

    def run_kills(self, stage, kills, save):
        data = self.root / stage
        if save:
            seed_store(data, save)
        rng = random.Random(f"{SEED} {stage}")
        player = Player(rng)
        saved = read_store(data)
        # The ingredients that the next start must hold: those saved, and those paid for.
        owed = len(ingredients(saved))
        clock = FIRST_CLOCK
        findings = []

        def finding(kill, problem, game):
            findings.append(f"{stage}, seed {SEED}, kill {kill}: {problem}\nThe log ends:\n{game.log_tail()}")
            if not KEEPS_GOING:
                game.process.kill()
                game.end()
                self.fail(findings[-1])

        for kill in range(1, kills + 1):
            clock += rng.randint(0, 6 * 3600)
            game = Game(data, rng.randint(1, 1 << 30), clock)
            at_startup = rng.randrange(10) < self.STARTUP_KILLS_IN_TEN
            if at_startup:
                game.kill_after(rng.uniform(0, self.LONGEST_STARTUP_SECONDS))
                while game.send("wait 0.05") is not None:
                    pass
            else:
                if problem := self.check_start(game, player, saved, owed):
                    finding(kill, problem, game)
                player.bought = 0
                game.kill_after(rng.uniform(0, self.LONGEST_LIFE_SECONDS))
                while player.move(game):
                    pass
            if (code := game.end()) != -signal.SIGKILL:
                finding(kill, f"the game ended by itself, with {code}, before it was killed", game)
            if not at_startup:
                owed = len(ingredients(saved)) + player.bought
            now = read_store(data)
            # Nobody spent anything in a start that was killed before any input.
            if lost := losses(saved, now, balances=at_startup):
                finding(kill, f"{'a start' if at_startup else 'a run'} that was killed lost {'; '.join(lost)}", game)
            saved = now
            if kill % KILLS_BETWEEN_REPORTS == 0 or kill == kills:
                print(f"kills {stage} seed {SEED}: {kill} of {kills}, {len(findings)} findings; level "
                      f"{saved.get('Plyfold.CompletedLevels', 0) + 1}, {saved.get('Game.Currency', 0)} coins, "
                      f"{saved.get('Plyfold.Skin.Unlocked', 'no ingredients')}", file=sys.stderr, flush=True)
        self.assertEqual(findings, [], "\n\n".join(findings))
        return saved

    @staticmethod
    def check_start(game, player, saved, owed):
        """What is wrong with a start after a kill: nothing when it holds what was saved, and plays."""
        for _ in range(30):
            screen = game.send("screen")
            if screen is None:
                return "the game ended while it started"
            if screen["modals"] == ["Plyfold MainMenu"] or player.on_level(game):
                break
            game.send("wait 0.2")
        else:
            return f"no menu or level after the start; the screen shows {screen['modals']}"
        # The game must hold what the files held, in them and in what it shows.
        game.send("wait 0.1")
        store = read_store(game.folder)
        if lost := losses(saved, store, balances=True):
            return "the start lost " + "; ".join(lost)
        if len(ingredients(store)) < owed:
            return f"the start holds {len(ingredients(store))} ingredients, of {owed} saved or paid for"
        shown = {"Plyfold.CompletedLevels": game.send("option Level")["value"] - 1,
                 "Game.Currency": game.send("option Currency")["value"]}
        if lost := losses({key: saved[key] for key in shown if key in saved}, shown, balances=True):
            return "the start shows less than was saved: " + "; ".join(lost)
        if not player.reach_level(game):
            screen = game.send("screen") or {}
            return (f"no way to a playable level after the start; the screen shows {screen.get('modals')}, with "
                    f"{[control['path'] for control in screen.get('controls', [])]}")
        if (stats := game.send("stats"))["errors"]:
            return f"errors were caught: {stats}"
        return None

    def test_a_new_player(self):
        saved = self.run_kills("fresh", KILLS // 2, None)
        self.assertGreater(saved.get("Plyfold.CompletedLevels", 0), 0, "the player won no level")

    def test_a_player_near_the_island(self):
        save = {"Plyfold.CompletedLevels": 18, "Plyfold.HighestLevel": 18, "Game.Currency": 4000, "Game.Keys": 2,
                "Plyfold.Skin.Unlocked": "Bread, Tomato, Cheese, Lettuce, Onion"}
        self.run_kills("island", KILLS - KILLS // 2, save)

    def test_an_ingredient_paid_for_is_kept_when_the_wheel_is_killed(self):
        data = self.root / "wheel"
        seed_store(data, {"Plyfold.CompletedLevels": 18, "Game.Currency": 4000})
        game = Game(data, 1, FIRST_CLOCK)
        for line in ("wait 1", "click PlayButton", "wait 1", "click IngredientsButton", "wait 1",
                     "click UnlockRandomMoneyButton", "wait 1"):
            self.assertTrue(game.send(line)["ok"], line)
        game.process.kill()
        game.end()
        paid = read_store(data)
        self.assertLess(paid["Game.Currency"], 4000, "the price was not saved before the kill")

        # The ingredient comes with the next start, and only with that one.
        for start in (2, 3):
            game = Game(data, start, FIRST_CLOCK + 60 * start)
            self.assertTrue(game.send("wait 1")["ok"])
            self.assertEqual(len(ingredients(read_store(data))), len(ingredients(paid)) + 1, f"start {start}")
            game.send("quit")
            self.assertEqual(game.end(), 0, game.log_tail())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]])
