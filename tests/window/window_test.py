"""Starts the game in a real window, on a virtual X display of its own, and plays it with the pointer and the keyboard.

The window must draw the main menu as the driver draws it, answer a click and the Escape key, and close cleanly. Where
Xvfb is missing the test is skipped, except in CI, which installs it.

Arguments: the game program and the driver program.
"""

import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib
from pathlib import Path

GAME, DRIVER = sys.argv[1:3]
# Time enough to start on a busy machine, or under the sanitizers.
PATIENCE_SECONDS = 60
SCREEN = (720, 1280)
# Of 255, the mean difference of a channel between the window and the driver's picture of the same screen. Its
# animations move a little between the two; a blank, black or wrong screen is off by far more.
MOST_DIFFERENCE = 24


def read_xwd(path):
    """The framebuffer that Xvfb keeps in a file: (width, height, rows of (r, g, b) per pixel)."""
    data = path.read_bytes()
    header = struct.unpack(">25I", data[:100])
    size, width, height, byte_order, bits, stride, colours = (header[0], header[4], header[5], header[7], header[11],
                                                              header[12], header[19])
    assert bits == 32, f"a framebuffer of {bits} bits a pixel"
    start = size + colours * 12
    pixels = []
    for y in range(height):
        row = data[start + y * stride:start + y * stride + width * 4]
        # Each pixel is a 32-bit word of 0x00RRGGBB, in the byte order that the header gives.
        pixels.append([(row[4 * x + 2], row[4 * x + 1], row[4 * x]) if byte_order == 0 else
                       (row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]) for x in range(width)])
    return width, height, pixels


def read_png(path):
    """An 8-bit RGB or RGBA picture, as the driver writes it: (width, height, rows of (r, g, b) per pixel)."""
    data = path.read_bytes()
    position, chunks = 8, {}
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        chunks[kind] = chunks.get(kind, b"") + data[position + 8:position + 8 + length]
        position += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert depth == 8 and colour in (2, 6), f"a picture of depth {depth} and colour type {colour}"
    channels = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(chunks[b"IDAT"]), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + nearest[2]) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def difference(first, second, step=6):
    """The mean difference of a channel between two pictures of one size, over a grid of their pixels."""
    total = count = 0
    for y in range(0, len(first), step):
        for x in range(0, len(first[0]), step):
            total += sum(abs(a - b) for a, b in zip(first[y][x], second[y][x]))
            count += 3
    return total / count


class WindowTest(unittest.TestCase):
    def setUp(self):
        if not shutil.which("Xvfb") or not shutil.which("xdotool"):
            if os.environ.get("CI"):
                self.fail("Xvfb or xdotool is missing, which CI installs")
            self.skipTest("Xvfb or xdotool is not installed (scripts/install-packages installs them)")
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.data = self.root / "data"
        (self.root / "screen").mkdir()
        self.display = self.start_display()

    def start_display(self):
        """Starts Xvfb on a free display number, which it chooses and tells through a pipe."""
        reader, writer = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp",
             "-fbdir", self.root / "screen"], pass_fds=[writer], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writer)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        with os.fdopen(reader) as answer:
            number = answer.readline().strip()
        self.assertTrue(number, "Xvfb did not start")
        return f":{number}"

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=self.display), check=True,
                              capture_output=True, text=True, timeout=PATIENCE_SECONDS).stdout

    def window_picture(self, geometry):
        width, _, pixels = read_xwd(self.root / "screen" / "Xvfb_screen0")
        self.assertEqual(width, SCREEN[0])
        x, y, w, h = geometry
        return [row[x:x + w] for row in pixels[y:y + h]]

    def screens_shown(self):
        journal = self.data / "journal.jsonl"
        names = []
        # The game may be writing the last line as it is read; only whole lines are taken.
        whole, _, _ = journal.read_text().rpartition("\n") if journal.exists() else ("", "", "")
        for line in whole.splitlines():
            entry = json.loads(line)
            if entry["args"].get("name") == "screen_view" and entry["service"] == "analytics":
                names.append(dict(entry["args"]["parameters"])["screen_name"])
        return names

    def wait_for_screen(self, name, count, game):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while self.screens_shown().count(name) < count and time.monotonic() < deadline and game.poll() is None:
            time.sleep(0.1)
        self.assertGreaterEqual(self.screens_shown().count(name), count, f"the game shows no {name} screen")
        # What a screen's entrance draws settles in a moment.
        time.sleep(1.5)

    def the_driver_at(self, size):
        """The driver's picture of the main menu at the window's size, and where its buttons are."""
        data = self.root / "driver"
        shot = self.root / "menu.png"
        answers = subprocess.run([DRIVER, "--data", data, "--size", f"{size[0]}x{size[1]}"],
                                 input=f"wait 2\nshot {shot}\nscreen\n", capture_output=True, text=True,
                                 timeout=PATIENCE_SECONDS, check=True).stdout.splitlines()
        screen = json.loads(answers[-1])
        controls = {control["path"].rsplit("/", 1)[-1]: control["at"] for control in screen["controls"]}
        return read_png(shot), controls

    def test_the_window_shows_the_menu_answers_the_player_and_closes(self):
        environment = {key: value for key, value in os.environ.items() if key != "SDL_VIDEODRIVER"}
        suppressions = Path(__file__).with_name("system-leaks.supp")
        environment["LSAN_OPTIONS"] = f"{os.environ.get('LSAN_OPTIONS', '')}:suppressions={suppressions}".lstrip(":")
        game = subprocess.Popen([GAME, "--data", self.data], env=dict(environment, DISPLAY=self.display),
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(game.kill)
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Plyfold$").split()[0]
        shape = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        geometry = tuple(int(shape[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

        self.wait_for_screen("main", 1, game)
        (width, height, menu), controls = self.the_driver_at(geometry[2:])
        self.assertEqual((width, height), geometry[2:])
        self.assertLess(difference(self.window_picture(geometry), menu), MOST_DIFFERENCE,
                        "the window does not show the main menu")

        def click(name):
            x, y = controls[name]
            self.xdotool("mousemove", "--window", window, str(round(x)), str(round(y)), "click", "1")

        click("SettingsButton")
        self.wait_for_screen("settings", 1, game)
        self.xdotool("key", "--window", window, "Escape")
        self.wait_for_screen("main", 2, game)
        click("PlayButton")
        self.wait_for_screen("game", 1, game)
        self.assertGreater(difference(self.window_picture(geometry), menu), MOST_DIFFERENCE,
                           "the window still shows the main menu")

        game.send_signal(signal.SIGTERM)
        _, log = game.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(game.returncode, 0, log)
        self.assertEqual([line for line in log.splitlines() if line.startswith(("error:", "[ERROR]", "[FATAL]"))], [])


if __name__ == "__main__":
    result = unittest.main(argv=sys.argv[:1], exit=False).result
    # The code that tells ctest that the test was skipped.
    sys.exit(77 if result.skipped and result.wasSuccessful() else 0 if result.wasSuccessful() else 1)
