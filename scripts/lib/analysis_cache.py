"""Runs one static analysis tool on one translation unit, or replays what it
said the last time it saw the same unit, as ccache does for compilers.

The key of a unit is everything its findings can depend on:
  - the tool's command line and its version (`TOOL --version`);
  - the configuration files named by --config (their text);
  - the unit's compile command from the compile database, and its text
    after the preprocessor (every header it includes, as that command
    reads them), and its own text (cppcheck also looks at the branches
    the preprocessor drops).
The checkout's own path is replaced by a placeholder in all of them and in
the stored output, so a fresh clone elsewhere finds the same entries, and
its findings name its own files.

A stored result is the tool's standard output, standard error and exit
code, replayed as they were: a finding is reported again on every run, and
a unit that failed fails again. A run the tool did not finish (killed by a
signal) is not stored.

usage (from the checkout's root):
  analysis_cache.py --database COMPILE_COMMANDS.json --source FILE
                    [--config FILE]... -- TOOL [ARG]...
Cache folder: GAUGE_ANALYSIS_CACHE, else ~/.cache/gauge-analysis.
"""
import argparse
import hashlib
import json
import os
import shlex
import subprocess
import sys
import tempfile

FORMAT = b"gauge-analysis 1\n"
ROOT_MARK = "@CHECKOUT@"

# Compiler options that name outputs or dependency files: dropped, with
# their value where they take one, to run the same command as -E.
DROPPED_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
DROPPED = {"-c", "-MD", "-MMD", "-M", "-MM", "-MP"}


def cache_folder():
    chosen = os.environ.get("GAUGE_ANALYSIS_CACHE")
    if chosen:
        return chosen
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "gauge-analysis")


def compile_entries(database, source):
    """Every compile command of SOURCE: a tree may compile it for several
    targets, and cppcheck checks each."""
    with open(database) as f:
        entries = [entry for entry in json.load(f)
                   if os.path.normpath(os.path.join(entry["directory"], entry["file"])) == source]
    if not entries:
        sys.exit(f"analysis_cache: {source} is not in {database}")
    return entries


def preprocess_command(entry):
    words = entry.get("arguments") or shlex.split(entry["command"])
    command, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word in DROPPED_WITH_VALUE:
            skip = True
        elif word in DROPPED or any(word.startswith(o) and len(word) > len(o) for o in DROPPED_WITH_VALUE):
            continue
        else:
            command.append(word)
    return command + ["-E"]


def unit_key(args, tool, root):
    def normal(data):
        return data.replace(root.encode(), ROOT_MARK.encode())

    digest = hashlib.sha256(FORMAT)

    def part(name, data):
        data = normal(data)
        digest.update(f"{name} {len(data)}\n".encode())
        digest.update(data)

    part("tool", "\0".join(tool).encode())
    version = subprocess.run([tool[0], "--version"], capture_output=True)
    part("version", version.stdout + version.stderr)
    for config in args.config:
        with open(config, "rb") as f:
            part("config " + config, f.read())
    for entry in compile_entries(args.database, args.source):
        command = preprocess_command(entry)
        part("command", "\0".join(command).encode())
        pre = subprocess.run(command, cwd=entry["directory"], capture_output=True)
        # A unit that does not preprocess keys on the error; the tool fails
        # on it too, and the next run tries again once the error's text
        # changes.
        part("preprocessed", pre.stdout if pre.returncode == 0 else b"failed\n" + pre.stderr)
    with open(args.source, "rb") as f:
        part("source", f.read())
    return digest.hexdigest()


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--database", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--config", action="append", default=[])
    parser.add_argument("tool", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    tool = args.tool[1:] if args.tool[:1] == ["--"] else args.tool
    if not tool:
        parser.error("no tool command after --")
    root = os.getcwd()
    args.source = os.path.normpath(os.path.join(root, args.source))

    key = unit_key(args, tool, root)
    path = os.path.join(cache_folder(), key[:2], key + ".json")
    try:
        with open(path) as f:
            stored = json.load(f)
    except (OSError, ValueError):
        stored = None
    if stored is None:
        run = subprocess.run(tool, capture_output=True)
        stored = {
            "status": run.returncode,
            "stdout": run.stdout.decode(errors="replace").replace(root, ROOT_MARK),
            "stderr": run.stderr.decode(errors="replace").replace(root, ROOT_MARK),
        }
        if run.returncode >= 0:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with tempfile.NamedTemporaryFile("w", dir=os.path.dirname(path), delete=False) as f:
                json.dump(stored, f)
            os.replace(f.name, path)
    sys.stdout.write(stored["stdout"].replace(ROOT_MARK, root))
    sys.stderr.write(stored["stderr"].replace(ROOT_MARK, root))
    status = stored["status"]
    sys.exit(status if status >= 0 else 128 - status)


if __name__ == "__main__":
    main()
