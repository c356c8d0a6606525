#!/usr/bin/env python3
"""Runs every shell block of README.md as a new user pastes it after `make run`.

A scratch copy of the checkout's tracked files gets the already-built programs
as build/vlt, build/instal and build/vlt-budget and the demo-run/ directory that
`make run` makes (scripts/demo-prepare, its part before the calculator starts);
nothing is built. Every code block is a shell block (indented, or fenced with no
language or sh, bash, shell), except a fenced block of another language and a
block right after a line `<!-- not run: why -->`. Each block runs in a shell of
its own at the top of the copy, with HOME and TMPDIR inside the scratch
directory, stdin from /dev/null, no installed program on PATH and a make and a
cmake that refuse to build; every command must end with exit code 0. A failure
names the README line of the command.

Usage: readme_commands.py <vlt> <instal> <vlt-budget> <source dir>
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

SHELL_LANGUAGES = {"", "sh", "bash", "shell"}
NOT_RUN = re.compile(r"^\s*<!--\s*not run\b")
FENCE = re.compile(r"^ {0,3}(```+|~~~+)\s*([^\s`]*)")
BLOCK_SECONDS = 120


LIST_ITEM = re.compile(r"^( *)([-*+]|\d+[.)]) +")


def indent_of(line):
    return len(line) - len(line.lstrip(" "))


def code_blocks(lines):
    """(first README line number, [lines], kept out) of every shell block."""
    blocks = []
    i, previous = 0, ""  # previous: the last non-blank line before i
    inset = 0  # the indent of the list item text the lines are inside, 0 outside a list
    while i < len(lines):
        line = lines[i]
        fence = FENCE.match(line)
        if fence:
            marker, language = fence.group(1), fence.group(2).lower()
            end = i + 1
            while end < len(lines) and not lines[end].lstrip().startswith(marker):
                end += 1
            if language in SHELL_LANGUAGES:
                blocks.append((i + 2, lines[i + 1:end], bool(NOT_RUN.match(previous))))
            i, previous = end + 1, "```"
            continue
        blank_before = i == 0 or not lines[i - 1].strip()
        code = " " * (inset + 4)
        if line.startswith(code) and line.strip() and blank_before:
            end = i
            while end < len(lines) and (lines[end].startswith(code) or not lines[end].strip()):
                end += 1
            body = [l[len(code):] for l in lines[i:end]]
            while body and not body[-1].strip():
                body.pop()
            blocks.append((i + 1, body, bool(NOT_RUN.match(previous))))
            i, previous = end, body[-1]
            continue
        if line.strip():
            item = LIST_ITEM.match(line)
            if item:
                inset = len(item.group(0))
            elif indent_of(line) == 0 or (blank_before and indent_of(line) < inset):
                inset = 0
            previous = line
        i += 1
    return blocks


def commands(first, body):
    """The block's commands: (README line, text), each the fewest lines that parse alone."""
    out, start, text = [], None, []
    for k, line in enumerate(body):
        if start is None:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            start = first + k
        text.append(line)
        joined = "\n".join(text)
        # An open here-document is only a warning to bash -n.
        check = subprocess.run(["bash", "-n"], input=joined + "\n", text=True, capture_output=True)
        complete = check.returncode == 0 and not check.stderr
        if complete and not joined.endswith("\\"):
            out.append((start, joined))
            start, text = None, []
    if text:
        out.append((start, "\n".join(text)))
    return out


def script(cmds, status_file):
    """A bash script that runs the commands in order and stops at the first that fails,
    writing its README line to status_file; lines maps the script's lines to README lines."""
    lines = ["set -eE -o pipefail", "trap 'echo \"$__readme_line\" >%s' ERR" % status_file]
    for line_no, text in cmds:
        lines.append("__readme_line=%d" % line_no)
        lines.append(text)
        lines.append("__status=$?; if [ $__status -ne 0 ]; then echo %d >%s; exit $__status; fi"
                     % (line_no, status_file))
    return "\n".join(lines) + "\n"


def scratch_clone(src, top):
    """The checkout's tracked files, as a fresh clone holds them."""
    listed = subprocess.run(["git", "-C", src, "ls-files", "-z"], capture_output=True)
    if listed.returncode != 0:
        sys.exit("readme_commands: %s is no git checkout: %s" % (src, listed.stderr.decode()))
    for name in listed.stdout.decode().split("\0"):
        path = os.path.join(src, name)
        if not name or not os.path.lexists(path):
            continue
        os.makedirs(os.path.dirname(os.path.join(top, name)), exist_ok=True)
        shutil.copy2(path, os.path.join(top, name), follow_symlinks=False)


def clean_path(programs):
    """PATH without the directories that hold an installed copy of the programs."""
    keep = []
    for d in os.environ.get("PATH", "").split(os.pathsep):
        if d and not any(os.path.exists(os.path.join(d, p)) for p in programs):
            keep.append(d)
    return os.pathsep.join(keep)


def run_block(text, top, env):
    """Runs a block's script in a process group of its own: (exit code or why not, output)."""
    p = subprocess.Popen(["bash", "-c", text], cwd=top, env=env, stdin=subprocess.DEVNULL,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                         start_new_session=True)
    try:
        output = p.communicate(timeout=BLOCK_SECONDS)[0]
        return p.returncode, output
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        output = p.communicate()[0]
        return "a time-out after %d s (does it wait for keys?)" % BLOCK_SECONDS, output


def build_tool_stand_ins(bin_dir):
    """make and cmake that refuse: a block that builds the project is marked, never run."""
    os.makedirs(bin_dir)
    for tool in ("make", "cmake"):
        path = os.path.join(bin_dir, tool)
        with open(path, "w") as f:
            f.write("#!/bin/sh\necho \"%s: the README test does not build the project\" >&2\nexit 1\n" % tool)
        os.chmod(path, 0o755)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    vlt, instal, budget, src = (os.path.abspath(a) for a in sys.argv[1:])
    work = tempfile.mkdtemp(prefix="readme-")
    try:
        top = os.path.join(work, "clone")
        scratch_clone(src, top)
        os.makedirs(os.path.join(top, "build"))
        for name, program in (("vlt", vlt), ("instal", instal), ("vlt-budget", budget)):
            os.symlink(program, os.path.join(top, "build", name))
        for d in ("home", "tmp"):
            os.makedirs(os.path.join(work, d))
        build_tool_stand_ins(os.path.join(work, "bin"))
        env = dict(os.environ, HOME=os.path.join(work, "home"), TMPDIR=os.path.join(work, "tmp"),
                   PATH=os.path.join(work, "bin") + os.pathsep + clean_path(("vlt", "instal", "vlt-budget")))
        for var in [v for v in env if v.startswith("VLT_") or v in ("APPEND", "COMSPEC")]:
            del env[var]
        subprocess.run(["bash", "scripts/demo-prepare"], cwd=top, env=env, check=True)

        with open(os.path.join(src, "README.md"), encoding="utf-8") as f:
            lines = f.read().split("\n")
        failures, ran = [], 0
        status_file = os.path.join(work, "failed-at")
        for first, body, kept_out in code_blocks(lines):
            if kept_out:
                continue
            cmds = commands(first, body)
            if os.path.exists(status_file):
                os.remove(status_file)
            code, output = run_block(script(cmds, status_file), top, env)
            ran += 1
            if code == 0:
                continue
            at = open(status_file).read().strip() if os.path.exists(status_file) else ""
            line_no = int(at) if at.isdigit() else first
            text = lines[line_no - 1].strip()
            failures.append("README.md line %d (the block at line %d): %s\n  ended with %s\n%s"
                            % (line_no, first, text, code, "".join("    " + l + "\n" for l in output.splitlines()[-15:])))
        for f in failures:
            print("FAIL: " + f)
        if failures:
            print("A block that cannot run in a fresh clone after `make run` is kept out by a line "
                  "`<!-- not run: why -->` right before it (see README.md, Code layout).")
            return 1
        print("README commands: %d blocks ran, all passed" % ran)
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
