#!/usr/bin/env python3
"""The layout check: a room's layout script, run into a temporary folder, writes
exactly the file kept in assets/, byte for byte.

    check_layout.py ROOT rooms/levelN/layout.py   one room's script
    check_layout.py ROOT --every-file-has-a-script

A layout file edited by hand, or a script changed without running it, fails
here with the lines that differ.
"""
import difflib
import glob
import os
import subprocess
import sys
import tempfile


def check_script(root, script):
    assets = os.path.join(root, "assets")
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run([sys.executable, os.path.join(root, script), out], capture_output=True, text=True)
        if run.returncode != 0:
            return [f"{script} failed:\n{run.stdout}{run.stderr}"]
        written = sorted(os.listdir(out))
        if not written:
            return [f"{script} wrote no layout file"]
        faults = []
        for name in written:
            with open(os.path.join(out, name), encoding="utf-8") as f:
                fresh = f.read()
            kept_path = os.path.join(assets, name)
            if not os.path.exists(kept_path):
                faults.append(f"{script} writes {name}, which assets/ lacks: run python3 {script}")
                continue
            with open(kept_path, encoding="utf-8") as f:
                kept = f.read()
            if fresh != kept:
                diff = difflib.unified_diff(kept.splitlines(), fresh.splitlines(), f"assets/{name}",
                                            f"{script} writes", lineterm="", n=0)
                lines = list(diff)
                faults.append(f"assets/{name} differs from what {script} writes (run python3 {script}):\n" +
                              "\n".join(lines[:40]) + ("\n..." if len(lines) > 40 else ""))
        return faults


def check_every_file_has_a_script(root):
    faults = []
    for path in sorted(glob.glob(os.path.join(root, "assets", "level*.json"))):
        room = os.path.splitext(os.path.basename(path))[0]
        if not os.path.exists(os.path.join(root, "rooms", room, "layout.py")):
            faults.append(f"assets/{room}.json has no script rooms/{room}/layout.py that writes it")
    return faults


def main():
    root, what = sys.argv[1], sys.argv[2]
    faults = check_every_file_has_a_script(root) if what == "--every-file-has-a-script" else check_script(root, what)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
