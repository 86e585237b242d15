"""Kills the game at random moments while a seeded player plays it, and checks each next start.

The game runs in the driver, as a process of its own, on one data folder. At a seeded moment, in the middle of whatever
it is doing (starting, folding, stacking, showing a video, asking for consent, saving), it gets SIGKILL. What the store
held at that moment is read from the files it left, by a reader of our own. The next start must reach the menu, a level
or the consent popup without a caught error, and hold every level, coin, key, unlock and building that had been saved;
then it must let the player reach a playable level. Two kinds of start skip that last part: one killed while the game
is still starting, before any input, which is checked on its files alone; and every other start of the player asked
for consent, which is left at the unanswered popup to be killed there, and is checked only for offering the popup's
answer and catching no error. A player who is to be killed at a place (a stacking level, a challenge, the consent
popup) is taken back there by the running game, through its debug options, once it has moved on: nothing but the game
opens its files between a kill and the next start. A kill aimed at a place counts as landed there only when what the
killed game left says the place had not ended: its level, its coins or its answer are as they were when it was reached.

Arguments: the driver program, then those of unittest. PLYFOLD_KILLS sets the number of kills of all the players
together (a short run by default) and PLYFOLD_KILLS_SEED the seed. PLYFOLD_KILLS_KEEP_GOING=1 makes a long run go on
past a finding and fail at the end, and PLYFOLD_KILLS_TRACE=1 prints each command as it goes. scripts/soak runs the long
form.
"""

import collections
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
# Of all the players together, each of whom gets an equal share.
KILLS = int(os.environ.get("PLYFOLD_KILLS", "72"))
SEED = int(os.environ.get("PLYFOLD_KILLS_SEED", "1"))
KEEPS_GOING = os.environ.get("PLYFOLD_KILLS_KEEP_GOING") == "1"
TRACES = os.environ.get("PLYFOLD_KILLS_TRACE") == "1"
FIRST_CLOCK = 1704067200
# Kills between two lines of progress, for a long run that is stopped early.
KILLS_BETWEEN_REPORTS = 50
# The driver answers each command; under the sanitizers on a busy machine a start takes seconds.
ANSWER_SECONDS = 120

# Saved values that nothing a player does lowers: with the levels, the counts of towers and challenges played out. Coins
# and keys are spent, so they are held only by a start.
LEVELS = re.compile(r"Plyfold\.(CompletedLevels|HighestLevel)|(Stacking|Challenge)\.Level|"
                    r"Game\.Idle\.(Building|Decoration|Upgrade)\..*\.Level|Game\.Idle\.Island\..*\.Unlocked")
BALANCES = re.compile(r"Game\.(Currency|Keys)")
# The skin screen's button that pays for the next ingredient, and the count of ingredients paid for whose wheel has not
# given them yet: the next start that brings the game up gives them.
BUY_BUTTON = "/UnlockRandomMoneyButton"
PAID_WHEELS = "Plyfold.Skin.PaidWheels"
# The controls that lead forward or out of a popup, in the order a player looks for them.
WAYS_OUT = ("play", "close", "continue", "claim", "collect", "save", "confirm", "nothanks", "back")
# The consent popup of the first start, and its two buttons: the age must be confirmed before the start is offered.
CONSENT_POPUP = "GdprPopup"
AGE_BUTTON = "AgeButton"
START_BUTTON = "StartButton"
# Where a stacking tower takes the taps that drop its slices, and the level's button that skips it for a video.
TOWER_INPUT = "StackPlayerInputView"
SKIP_BUTTON = "SkipButton"
# A place: a rewarded video on show.
REWARDED_VIDEO = "a rewarded video"
# The flags of a level that has ended while it is still on the board: a dish or a tower finished and waiting to be
# eaten, a level won or lost.
LEVEL_ENDS = {"PlyfoldComplete", "LevelComplete", "LevelFailed"}
# The saved numbers of the levels: those of the main levels, and the count of towers and of challenges played out.
LEVEL_NUMBERS = ("Plyfold.CompletedLevels", "Plyfold.HighestLevel")
TOWERS_PLAYED = "Stacking.Level"
CHALLENGES_PLAYED = "Challenge.Level"
COINS = "Game.Currency"
AGE_KEY = "Tessaro.Gdpr.Consent.Age"
OPT_IN = 1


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


def read_running_store(folder, tries=20):
    """The store of a game that is running, read until two reads in a row agree: the database and its log are copied
    one after the other, and the game may write between the two."""
    last = read_store(folder)
    for _ in range(tries):
        now = read_store(folder)
        if now == last:
            return now
        last = now
    raise AssertionError(f"the store in {folder} never read the same twice")


def last_ad_shown(folder):
    """The kind of the last full-screen ad that the game asked its ad service to show, from its journal, or None."""
    journal = folder / "journal.jsonl"
    kind = None
    if journal.exists():
        for line in journal.read_text(errors="replace").splitlines():
            try:
                entry = json.loads(line)
            except json.JSONDecodeError:
                # A kill can cut the last line short.
                continue
            if entry.get("service") == "ads" and entry.get("op") == "show":
                kind = entry.get("args", {}).get("kind")
    return kind


def ingredients(values):
    return set(filter(None, str(values.get("Plyfold.Skin.Unlocked", "")).split(", ")))


def held_or_owed(values):
    """The ingredients that a store holds, with those that it says are paid for and still to be given."""
    owed = values.get(PAID_WHEELS, 0)
    return len(ingredients(values)) + (owed if isinstance(owed, int) and owed > 0 else 0)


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

    def __init__(self, folder, seed, clock, country="JP", settings=()):
        """`settings` are the driver's `--set` overrides."""
        self.folder = folder
        self.log = folder.parent / f"{folder.name}.log"
        overrides = [argument for setting in settings for argument in ("--set", setting)]
        with open(self.log, "w") as log:
            self.process = subprocess.Popen(
                [DRIVER, "--data", folder, "--seed", str(seed), "--clock", str(clock), "--country", country, "--debug",
                 *overrides],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)
        self.killer = None
        # Whether the kill has been sent, and whether it has been called off; the lock makes the two exclusive.
        self.killed = False
        self.called_off = False
        self.lock = threading.Lock()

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
        self.called_off = False
        self.killer = threading.Timer(seconds, self.kill)
        self.killer.start()

    def kill(self):
        with self.lock:
            if not self.called_off:
                self.process.send_signal(signal.SIGKILL)
                self.killed = True

    def call_off(self):
        """Whether the kill that was set off has been called off before it fell."""
        with self.lock:
            if self.killed:
                return False
            self.called_off = True
        self.killer.cancel()
        self.killer.join()
        self.killer = None
        return True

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
    """A seeded player: mostly the way forward, now and then a fold or a stray tap, and wins often enough to move on.

    One who `watches_videos` mostly skips levels for a rewarded video, and sits through it. One who `dwells_on` a kind
    of level, or on the consent popup, takes time there: on a tower, mostly to drop its slices. A player's game is
    killed soon after it reaches a place that `is_killed_at` accepts, if it has one, unless the place ends first."""

    # What a move answers when the place that it stayed at has ended: a video played out, a tower finished.
    LEFT = "left"

    def __init__(self, rng, watches_videos=False, dwells_on=None, is_killed_at=None):
        self.rng = rng
        self.watches_videos = watches_videos
        self.dwells_on = dwells_on
        self.is_killed_at = is_killed_at
        # What the last move began on: an ad, the top popup or screen, the kind of level, or nothing yet.
        self.place = "the start"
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
        answers = 0.2 if self.dwells_on == CONSENT_POPUP else 0.7
        if CONSENT_POPUP in screen["modals"] and self.rng.random() < answers:
            buttons = {control["path"].rsplit("/", 1)[-1]: control for control in screen["controls"]}
            for name in (START_BUTTON, AGE_BUTTON):
                if name in buttons:
                    return self.tap(buttons[name])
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

    def move(self, game, staying=False):
        """Plays one move; false once the process has ended. One `staying` at the place where the game is to be killed
        mostly lets frames pass there, and drops a tower's slices now and then; once the place has ended, it does
        nothing and answers LEFT."""
        screen = game.send("screen")
        board = game.send("board")
        if screen is None or board is None:
            return False
        self.place = (self.ad_place(game) if screen["ad"] else screen["modals"][-1] if screen["modals"] else
                      "no level" if not board["ok"] else
                      f"an ended {board['type']} level" if set(board["flags"]) & LEVEL_ENDS else
                      f"a {board['type']} level")
        if staying and not self.is_killed_at(self.place):
            return self.LEFT
        roll = self.rng.random()
        controls = {control["path"].rsplit("/", 1)[-1]: control for control in screen["controls"]}
        if staying and self.is_killed_at(self.place):
            line = (self.tap(controls[TOWER_INPUT]) if TOWER_INPUT in controls and roll < 0.3 else
                    f"wait {self.rng.uniform(0.02, 0.1):.2f}")
        elif board["ok"] and not screen["modals"] and not screen["ad"]:
            if self.watches_videos and SKIP_BUTTON in controls and roll < 0.6:
                line = self.tap(controls[SKIP_BUTTON])
            elif board["type"] == self.dwells_on and roll < 0.6:
                line = (self.tap(controls[TOWER_INPUT]) if TOWER_INPUT in controls else
                        f"wait {self.rng.uniform(0.1, 0.6):.2f}")
            elif roll < 0.1:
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

    @staticmethod
    def ad_place(game):
        return REWARDED_VIDEO if last_ad_shown(game.folder) == "Rewarded" else "an interstitial"

    def drag(self, stack):
        x, y = stack["at"]
        dx, dy = self.rng.choice([(1, 0), (-1, 0), (0, 1), (0, -1)])
        length = self.rng.uniform(60, 160)
        return f"drag {x:.1f} {y:.1f} {x + dx * length:.1f} {y + dy * length:.1f}"

    def tap(self, control):
        self.buys = control["path"].endswith(BUY_BUTTON)
        return f"tap {control['at'][0]:.1f} {control['at'][1]:.1f}"


# The saves from which a start opens on a stacking level, and on a challenge: the level before it won, and what its win
# leads to still to come.
STACKING_LEVEL = {"Plyfold.CompletedLevels": 6, "Plyfold.HighestLevel": 6, "Plyfold.Level.Won": 6}
CHALLENGE = {"Plyfold.CompletedLevels": 9, "Plyfold.HighestLevel": 9, "Plyfold.Level.Won": 9, "Game.Currency": 100}
# The players, each a test of its own, in the order in which the kills are shared out.
PLAYERS = ["a_new_player", "a_player_near_the_island", "a_player_on_a_stacking_level", "a_player_in_a_challenge",
           "a_player_who_watches_videos", "a_player_asked_for_consent"]


def country_asks_consent(country):
    return country == "DE"


def changes(keys, reached, now):
    """Those of `keys` whose value `now` holds otherwise than `reached`, the store when the place was reached."""
    return {key: f"{reached.get(key)} -> {now.get(key)}" for key in keys if now.get(key) != reached.get(key)}


def still_at(played):
    """What a kill aimed at a level, whose end counts up `played`, left against that: the level numbers moved on, or
    nothing."""
    def landed(reached, now, folder):
        moved = changes((*LEVEL_NUMBERS, played), reached, now)
        return f"the level had ended, the store holds {moved}" if moved else None
    return landed


def before_consent(reached, now, folder):
    """What a kill aimed at the consent popup left against that: an answer saved, or nothing. Until the answer each
    choice is saved as refused; the answer saves the age as confirmed."""
    answered = now.get(AGE_KEY) == OPT_IN
    return f"the consent had been answered, the store holds {AGE_KEY} = {now[AGE_KEY]}" if answered else None


def landed_in_a_video(reached, now, folder):
    """What a kill aimed at a rewarded video left against that: the last ad shown was another, or the video had paid (a
    video that skips a level moves the level on), or nothing."""
    if (kind := last_ad_shown(folder)) != "Rewarded":
        return f"the last ad that the game showed was {kind}"
    paid = changes((*LEVEL_NUMBERS, TOWERS_PLAYED, CHALLENGES_PLAYED, COINS), reached, now)
    return f"the video had paid, the store holds {paid}" if paid else None


def won(save):
    """`save` once what follows its level has been played out. A player at a level starts so, so that each run takes
    the game back there at least once."""
    levels = {key: save[key] + 1 for key in ("Plyfold.CompletedLevels", "Plyfold.HighestLevel")}
    return {key: value for key, value in {**save, **levels}.items() if key != "Plyfold.Level.Won"}


def back_to(save):
    """A place: what follows the level of `save`, once the player has played past it. The game goes back there as a
    tester takes it: it wins the level, and is closed on the level's popup, and a fresh load of the game, whose start
    resumes as the start of the process does, leads on to it."""
    levels = {key: save[key] for key in ("Plyfold.CompletedLevels", "Plyfold.HighestLevel", "Plyfold.Level.Won")}

    def place(saved):
        if all(saved.get(key) == value for key, value in levels.items()):
            return None
        return [f"option Level {levels['Plyfold.CompletedLevels'] + 1}", "option LevelComplete", "option Unload",
                "option Plyfold"], levels
    return place


def unanswered(saved):
    """A place: a start that asks for consent, once the consent has been answered. Only a store without the answer asks
    again, so the game wipes its save, and gets back the level and the coins of the player."""
    if saved.get(AGE_KEY) != OPT_IN:
        return None
    level, coins = saved.get("Plyfold.CompletedLevels", 0), saved.get("Game.Currency", 0)
    commands = ["option DeleteUserData", f"option Level {level + 1}"]
    kept = {"Plyfold.CompletedLevels": level, AGE_KEY: None}
    # A number option takes no 0; a store wiped holds no coins.
    if coins > 0:
        commands.append(f"option Currency {coins}")
        kept["Game.Currency"] = coins
    return commands, kept


class KillsTest(unittest.TestCase):
    # Most kills fall while the player plays; some while the game is still starting, before any input.
    STARTUP_KILLS_IN_TEN = 3
    LONGEST_LIFE_SECONDS = 1.5
    # A player who is killed at a place: how soon after reaching it, and how long it may take to reach it.
    LONGEST_STAY_SECONDS = 0.3
    MOST_MOVES_TO_THE_PLACE = 400
    LONGEST_STARTUP_SECONDS = 0.6

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)

    def run_kills(self, stage, save, country="JP", place=None, landed=None, stays_up=False, **habits):
        """Kills a player's game its share of the times. With a `place`, the running game is moved back to the place
        after each start that has been checked, and before it is killed, whenever its save has moved on from there:
        `place` gives the commands and the values that the store must then hold (None: no value), or None. A kill
        set off at the place that the player's kills aim at is checked against the store as it was when the place was
        reached: `landed` gives what the files that the killed game left say against a landing there, or None. Only a
        confirmed landing counts, and a run must have one. A place that `stays_up` cannot end while the player stays
        there, so a kill set off there that did not land is a finding."""
        kills = KILLS // len(PLAYERS) + (PLAYERS.index(stage) < KILLS % len(PLAYERS))
        data = self.root / stage
        if save:
            seed_store(data, save)
        rng = random.Random(f"{SEED} {stage}")
        player = Player(rng, **habits)
        saved = read_store(data)
        # The ingredients that the next start must hold: those saved, and those paid for.
        owed = held_or_owed(saved)
        clock = FIRST_CLOCK
        findings = []
        # Where the kills fell, by what the player's last move began on; how many of those aimed at a place were set
        # off there, and how many of those the files confirm landed there.
        places = collections.Counter()
        aimed_at_the_place = landings = aimed_starts = 0
        # The store when the place was last reached.
        reached = {}

        def finding(kill, problem, game):
            findings.append(f"{stage}, seed {SEED}, kill {kill}: {problem}\nThe log ends:\n{game.log_tail()}")
            if not KEEPS_GOING:
                game.process.kill()
                game.end()
                self.fail(findings[-1])

        for kill in range(1, kills + 1):
            clock += rng.randint(0, 6 * 3600)
            game = Game(data, rng.randint(1, 1 << 30), clock, country)
            at_startup = rng.randrange(10) < self.STARTUP_KILLS_IN_TEN
            if at_startup:
                game.kill_after(rng.uniform(0, self.LONGEST_STARTUP_SECONDS))
                while game.send("wait 0.05") is not None:
                    pass
            else:
                # Every other start at the consent popup is killed there, before it has been answered.
                answers_consent = kill % 2 == 0 or not country_asks_consent(country)
                if problem := self.check_start(game, player, saved, owed, answers_consent):
                    finding(kill, problem, game)
                # The game itself moves back, so that each next start meets the files exactly as the kill left them.
                if place and (back := place(read_running_store(data))):
                    saved, problem = self.move_back(game, *back)
                    if problem:
                        finding(kill, problem, game)
                player.bought = 0
                player.place = "the start"
                # A start whose consent popup was answered leads to no popup that the player could be killed at.
                aimed = player.is_killed_at and not (country_asks_consent(country) and answers_consent)
                aimed_starts += bool(aimed)
                if not aimed:
                    game.kill_after(rng.uniform(0, self.LONGEST_LIFE_SECONDS))
                moves = 0
                at_the_place = False
                while moved := player.move(game, staying=bool(aimed and game.killer)):
                    moves += 1
                    # A place that ends before the kill falls is waited for again; a kill that fell as it ended
                    # is not counted as aimed.
                    if moved == Player.LEFT:
                        at_the_place = False
                        if not game.call_off():
                            break
                        continue
                    if not game.killer and (player.is_killed_at(player.place) or
                                            moves >= self.MOST_MOVES_TO_THE_PLACE):
                        at_the_place = player.is_killed_at(player.place)
                        if at_the_place:
                            reached = read_running_store(data)
                        game.kill_after(rng.uniform(0, self.LONGEST_STAY_SECONDS))
                places[player.place] += 1
            if (code := game.end()) != -signal.SIGKILL:
                finding(kill, f"the game ended by itself, with {code}, before it was killed", game)
            if not at_startup:
                owed = held_or_owed(saved) + player.bought
            now = read_store(data)
            # Nobody spent anything in a start that was killed before any input.
            if lost := losses(saved, now, balances=at_startup):
                finding(kill, f"{'a start' if at_startup else 'a run'} that was killed lost {'; '.join(lost)}", game)
            # A kill set off at the place, and not called off as the place ended, may still have fallen as it ended.
            if not at_startup and aimed and at_the_place:
                aimed_at_the_place += 1
                problem = landed(reached, now, data)
                landings += not problem
                if problem and stays_up:
                    finding(kill, f"a kill aimed at {player.place} did not land there: {problem}", game)
            saved = now
            if kill % KILLS_BETWEEN_REPORTS == 0 or kill == kills:
                print(f"kills {stage} seed {SEED}: {kill} of {kills}, {len(findings)} findings; level "
                      f"{saved.get('Plyfold.CompletedLevels', 0) + 1}, {saved.get('Game.Currency', 0)} coins, "
                      f"{saved.get('Plyfold.Skin.Unlocked', 'no ingredients')}; killed in play on "
                      f"{', '.join(f'{where} {count}' for where, count in places.most_common(5))}; "
                      f"{aimed_at_the_place} set off at the place aimed at, {landings} landed there",
                      file=sys.stderr, flush=True)
        # A few starts aimed at the place are enough to land there at least once.
        if aimed_starts >= 3:
            self.assertGreater(landings, 0, f"{stage}: by what the killed games left, none of {aimed_starts} starts "
                                            f"aimed at the place was killed there ({aimed_at_the_place} set off there)")
        self.assertEqual(findings, [], "\n\n".join(findings))
        return saved

    @staticmethod
    def check_start(game, player, saved, owed, answers_consent=True):
        """What is wrong with a start after a kill: nothing when it holds what was saved, and plays. A start held at
        the consent popup is checked on its files alone unless the player `answers_consent`."""
        for _ in range(30):
            screen = game.send("screen")
            if screen is None:
                return "the game ended while it started"
            if screen["modals"] in (["Plyfold MainMenu"], [CONSENT_POPUP]) or player.on_level(game):
                break
            game.send("wait 0.2")
        else:
            return f"no menu or level after the start; the screen shows {screen['modals']}"
        # The game must hold what the files held, in them and in what it shows.
        game.send("wait 0.1")
        store = read_running_store(game.folder)
        if lost := losses(saved, store, balances=True):
            return "the start lost " + "; ".join(lost)
        # A start held at the consent popup has not brought the game up, which gives what is owed.
        held = held_or_owed(store) if screen["modals"] == [CONSENT_POPUP] else len(ingredients(store))
        if held < owed:
            return f"the start holds {held} ingredients, of {owed} saved or paid for"
        if screen["modals"] == [CONSENT_POPUP]:
            # One who leaves it unanswered, to be killed there, must still be offered the way past it.
            if not answers_consent:
                return KillsTest.check_consent_popup(game)
            # Nothing shows the game's values until the popup has its answer.
            if not player.reach_level(game):
                return f"no way past the consent popup; the screen shows {(game.send('screen') or {}).get('modals')}"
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

    @staticmethod
    def move_back(game, commands, held):
        """What the store holds once the running game has been moved back to a place, and what is wrong with that."""
        for line in commands:
            if not (answer := game.send(line)) or not answer["ok"]:
                return read_running_store(game.folder), f"{line} answered {answer}"
        store = read_running_store(game.folder)
        if wrong := {key: store.get(key) for key, value in held.items() if store.get(key) != value}:
            return store, f"the game moved back to the place, yet its store holds {wrong}, not {held}"
        return store, None

    @staticmethod
    def check_consent_popup(game):
        """What is wrong with a start held at the consent popup: nothing when it offers its answer and caught nothing."""
        for _ in range(30):
            screen = game.send("screen")
            if screen is None:
                return "the game ended at the consent popup"
            names = {control["path"].rsplit("/", 1)[-1] for control in screen["controls"]}
            if names & {AGE_BUTTON, START_BUTTON}:
                break
            game.send("wait 0.2")
        else:
            return f"the consent popup offers no answer; it has {sorted(names)}"
        if (stats := game.send("stats"))["errors"]:
            return f"errors were caught: {stats}"
        return None

    def test_a_new_player(self):
        saved = self.run_kills("a_new_player", None)
        self.assertGreater(saved.get("Plyfold.CompletedLevels", 0), 0, "the player won no level")

    def test_a_player_near_the_island(self):
        save = {"Plyfold.CompletedLevels": 18, "Plyfold.HighestLevel": 18, "Game.Currency": 4000, "Game.Keys": 2,
                "Plyfold.Skin.Unlocked": "Bread, Tomato, Cheese, Lettuce, Onion"}
        self.run_kills("a_player_near_the_island", save)

    def test_a_player_on_a_stacking_level(self):
        self.run_kills("a_player_on_a_stacking_level", won(STACKING_LEVEL), place=back_to(STACKING_LEVEL),
                       landed=still_at(TOWERS_PLAYED), dwells_on="Stack",
                       is_killed_at=lambda place: place == "a Stack level")

    def test_a_player_in_a_challenge(self):
        self.run_kills("a_player_in_a_challenge", won(CHALLENGE), place=back_to(CHALLENGE),
                       landed=still_at(CHALLENGES_PLAYED), dwells_on="Challenge",
                       is_killed_at=lambda place: place == "a Challenge level")

    def test_a_player_who_watches_videos(self):
        save = {"Plyfold.CompletedLevels": 14, "Plyfold.HighestLevel": 14, "Game.Currency": 300}
        self.run_kills("a_player_who_watches_videos", save, watches_videos=True,
                       is_killed_at=lambda place: place == REWARDED_VIDEO, landed=landed_in_a_video)

    def test_a_player_asked_for_consent(self):
        # Each start asks again, so that kills fall while the popup waits for its answer. The consent popup and the
        # details that it opens come only before the answer; the privacy popups that the settings open come after it
        # too.
        self.run_kills("a_player_asked_for_consent", None, country="DE", place=unanswered, landed=before_consent,
                       stays_up=True, dwells_on=CONSENT_POPUP,
                       is_killed_at=lambda place: place in (CONSENT_POPUP, "GdprDetailsPopup"))

    def test_an_ingredient_still_owed_is_given_once_the_consent_popup_is_answered(self):
        data = self.root / "owed"
        seed_store(data, {"Plyfold.CompletedLevels": 18, "Game.Currency": 4000,
                          "Plyfold.Skin.Unlocked": "Bread, Tomato, Cheese, Lettuce", PAID_WHEELS: 1})
        saved = read_store(data)
        game = Game(data, 1, FIRST_CLOCK, "DE")
        player = Player(random.Random(SEED))
        self.assertIsNone(self.check_start(game, player, saved, held_or_owed(saved), answers_consent=False))
        self.assertEqual(read_store(data).get(PAID_WHEELS), 1)

        self.assertTrue(player.reach_level(game), game.log_tail())
        given = read_store(data)
        self.assertEqual(len(ingredients(given)), len(ingredients(saved)) + 1)
        self.assertEqual(given.get(PAID_WHEELS), 0)
        game.send("quit")
        self.assertEqual(game.end(), 0, game.log_tail())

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

    def test_a_win_is_kept_with_its_coins_when_the_ad_after_continue_is_killed(self):
        data = self.root / "continue"
        seed_store(data, {"Plyfold.CompletedLevels": 3, "Plyfold.HighestLevel": 3})
        coins = 13
        # Ads due at once, and the level's coins known.
        settings = ("Plyfold LevelConfig:MinLevelForAds=0", "App Config:FirstAdFreeSeconds=0",
                    "App Config:AdFreeSeconds=0", "App Config:AdFreeSkips=0",
                    f"Plyfold CurrencyConfig:CurrencyFromLevelCompleteMin={coins}",
                    f"Plyfold CurrencyConfig:CurrencyFromLevelCompleteMax={coins}")
        game = Game(data, 1, FIRST_CLOCK, settings=settings)
        for line in ("wait 1", "click PlayButton", "wait 1", "option LevelComplete", "wait 4", "click ContinueButton"):
            self.assertTrue(game.send(line)["ok"], line)
        # The ad comes after a few frames of loading.
        for _ in range(20):
            if game.send("screen")["ad"]:
                break
            game.send("wait 0.1")
        else:
            self.fail("no ad shows after Continue")
        game.process.kill()
        game.end()
        killed = read_store(data)
        self.assertEqual((killed.get("Plyfold.CompletedLevels"), killed.get(COINS)), (4, coins))

        # The next start goes on to the next level, and pays nothing more.
        game = Game(data, 2, FIRST_CLOCK + 60, settings=settings)
        for line in ("wait 1", "click PlayButton", "wait 1"):
            self.assertTrue(game.send(line)["ok"], line)
        self.assertEqual(game.send("board")["level"], 5)
        self.assertEqual(game.send("option Currency")["value"], coins)
        game.send("quit")
        self.assertEqual(game.end(), 0, game.log_tail())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]])
