"""Tests of the generator in tools/config."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "config"))

from generate import parse

HEADING = "config AssetShopConfig\n"


class ConfigGeneratorTest(unittest.TestCase):
    def test_a_mistake_is_reported_with_its_file_and_line(self):
        for text, line, complaint in [
            ("# Nothing yet.\n", 1, 'no line "config AssetShopConfig"'),
            ("\nconfig AssetStoreConfig\n", 2, "must be named AssetStoreConfig.config"),
            (HEADING + "    Price int\n", 2, 'cannot read "Price int"'),
            (HEADING + "    Price: int\n    Price: float\n", 3, "Price is listed twice"),
            (HEADING + "    Prices: std::vector<int> remote\n", 2, "a remote property is"),
        ]:
            with self.subTest(text), tempfile.TemporaryDirectory() as folder:
                path = Path(folder) / "AssetShopConfig.config"
                path.write_text(text)
                with self.assertRaisesRegex(SystemExit, f"AssetShopConfig.config:{line}: .*{complaint}"):
                    parse(path)


if __name__ == "__main__":
    unittest.main()
