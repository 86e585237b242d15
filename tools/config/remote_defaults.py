#!/usr/bin/env python3
"""Writes the JSON object of all remote keys, each with the value that its configuration's asset gives it.

Usage: remote_defaults.py OUTPUT_FILE ASSET_FOLDER FILE...
"""

import json
import re
import sys
from pathlib import Path

from generate import parse

# Remote values are never converted, so a float that is authored as 3 must be written as 3.0.
PYTHON_TYPES = {"bool": bool, "int32_t": int, "float": float, "std::string": str}


def authored_values(config, folder):
    name = re.search(r'"(.+?)"', " ".join(config.meaning))
    if not name:
        sys.exit(f"{config.name}.config:1: a configuration with remote keys must quote its asset's name in its comment")
    asset = folder / f"{name[1]}.json"
    return json.loads(asset.read_text()) if asset.exists() else {}


def defaults(config, folder):
    values = authored_values(config, folder)
    for entry in config.remote:
        kind = PYTHON_TYPES[entry.type]
        yield f"{config.kind}.{entry.name}", kind(values.get(entry.name, kind()))


def main(output, folder, *files):
    configs = [config for config in map(parse, sorted(files)) if config.remote]
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(json.dumps(dict(pair for config in configs for pair in defaults(config, folder)), indent=2) + "\n")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
