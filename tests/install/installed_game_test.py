"""Installs the game into a fresh prefix and starts the installed copy from another folder, with no display.

Arguments: the cmake program and the build folder.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

CMAKE, BUILD = sys.argv[1:3]
# Time enough to start on a busy machine, or under the sanitizers.
START_SECONDS = 60


class InstalledGameTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.prefix = self.root / "prefix"
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", self.prefix], check=True, capture_output=True)
        self.elsewhere = self.root / "elsewhere"
        self.elsewhere.mkdir()
        self.data = self.root / "data"

    def start(self, *options):
        environment = dict(os.environ, SDL_VIDEODRIVER="offscreen")
        game = subprocess.Popen([self.prefix / "bin" / "plyfold", *options], cwd=self.elsewhere, env=environment,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.addCleanup(game.kill)
        return game

    def test_it_answers_its_options(self):
        for option, answer in [("--version", "plyfold 1."), ("--help", "--data DIR")]:
            with self.subTest(option):
                result = subprocess.run([self.prefix / "bin" / "plyfold", option], cwd=self.elsewhere,
                                        capture_output=True, text=True, timeout=START_SECONDS)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn(answer, result.stdout)

    def test_it_plays_a_level_and_closes_cleanly(self):
        game = self.start("--data", str(self.data))
        journal = self.data / "journal.jsonl"
        deadline = time.monotonic() + START_SECONDS
        try:
            while game.poll() is None and time.monotonic() < deadline:
                if journal.exists() and '"level_start"' in journal.read_text():
                    break
                time.sleep(0.2)
        finally:
            game.send_signal(signal.SIGTERM)
            _, log = game.communicate(timeout=START_SECONDS)
        self.assertIn('"level_start"', journal.read_text() if journal.exists() else "", log)
        self.assertEqual(game.returncode, 0, log)
        self.assertEqual([line for line in log.splitlines() if line.startswith(("error:", "[ERROR]", "[FATAL]"))], [])
        self.assertTrue((self.data / "settings.db").is_file())

    def test_it_reads_its_own_copy_of_the_assets(self):
        # Were the build's assets behind the installed ones, the game would still find this template.
        (self.prefix / "share" / "plyfold" / "templates" / "app" / "Splash.xml").unlink()
        game = self.start("--data", str(self.data))
        _, log = game.communicate(timeout=START_SECONDS)
        self.assertEqual(game.returncode, 1, log)
        scene = self.prefix / "share" / "plyfold" / "scenes" / "Main.xml"
        line = next(n for n, text in enumerate(scene.read_text().splitlines(), 1) if 'template="Splash"' in text)
        self.assertIn(f'{scene}:{line}: there is no template "Splash"', log)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
