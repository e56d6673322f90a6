#!/usr/bin/env python3
"""Writes the manual page of bendwright-cli from the program's own help, so the two cannot disagree.

Usage: cli-manpage.py BENDWRIGHT-CLI VERSION OUT.1

`BENDWRIGHT-CLI help` gives the synopsis, the global option and each command's usage and summary;
`BENDWRIGHT-CLI help COMMAND` each option of one command. The page adds only what the help does not
say: where the files are and what the exit codes mean.
"""
import os
import re
import subprocess
import sys


def helptext(cli, *words):
    env = dict(os.environ, LC_ALL="C.UTF-8")
    done = subprocess.run([cli, "help", *words], capture_output=True, text=True, env=env)
    if done.returncode != 0:
        sys.exit(f"cli-manpage: {cli} help {' '.join(words)} failed: {done.stderr.strip()}")
    return done.stdout


def roff(text):
    """Plain text as roff: backslashes, hyphens, and a control character at a line's start."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return re.sub(r"^([.'])", r"\\&\1", text, flags=re.M)


def rows(block):
    """The aligned "  LEFT  RIGHT" lines of an option list as (left, right) pairs."""
    out = []
    for line in block.splitlines():
        if not line.startswith("  ") or not line.strip():
            continue
        parts = re.split(r"\s{2,}", line.strip(), maxsplit=1)
        out.append((parts[0], parts[1] if len(parts) > 1 else ""))
    return out


def commands(cli, tool_help):
    """(name, usage, summary) of every command, in the help's order."""
    listed = tool_help.split("\nCommands:\n", 1)[1]
    lines = [l for l in listed.splitlines() if l.strip()]
    found = []
    for usage_line, summary_line in zip(lines[0::2], lines[1::2]):
        usage, summary = usage_line.strip(), summary_line.strip()
        words = usage.split()
        # A command is one word or two ("loading-doc print"): the one whose own help begins with
        # this usage.
        for n in (1, 2):
            first = helptext(cli, *words[:n]).splitlines()[0]
            if first == "Usage: bendwright-cli " + usage:
                found.append((" ".join(words[:n]), usage, summary))
                break
        else:
            sys.exit(f"cli-manpage: no command found for the usage line: {usage}")
    return found


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    cli, version, out = sys.argv[1:]
    tool_help = helptext(cli)
    synopsis = tool_help.splitlines()[0].removeprefix("Usage: ")
    global_options = rows(tool_help.split("\n", 1)[1].split("\n", 1)[0])

    page = [
        f'.TH BENDWRIGHT\\-CLI 1 "" "Bendwright {roff(version)}" "User Commands"',
        ".SH NAME",
        "bendwright\\-cli \\- the Bendwright office program's work from the command line",
        ".SH SYNOPSIS",
        ".B bendwright\\-cli",
        roff(synopsis.removeprefix("bendwright-cli ")),
        ".SH DESCRIPTION",
        "Creates, checks, backs up and maintains the Bendwright database, and prints, exports and",
        "imports its orders, without a window. It reads the same settings file as the desktop program,",
        ".BR bendwright (1).",
        ".PP",
        roff("bendwright-cli help COMMAND describes each option of a command."),
        ".SH OPTIONS",
    ]
    for left, right in global_options:
        page += [".TP", f"\\fB{roff(left)}\\fR", roff(right)]
    page.append(".SH COMMANDS")
    for name, usage, summary in commands(cli, tool_help):
        page += [".TP", f"\\fB{roff(usage)}\\fR", roff(summary)]
        detail = helptext(cli, *name.split())
        options = detail.split("\n\n", 1)[1] if "\n\n" in detail else ""
        if rows(options):
            page += [".RS"]
            for left, right in rows(options):
                page += [".TP", f"\\fI{roff(left)}\\fR", roff(right)]
            page += [".RE"]
    page += [
        ".SH FILES",
        ".TP",
        ".I Bendwright.ini",
        "beside the program: a portable or shared\\-folder installation. A relative",
        ".B DatabaseFile",
        "in it is taken from its folder (default",
        ".IR Data/Data.ndb ).",
        ".TP",
        ".I $XDG_CONFIG_HOME/bendwright/Bendwright.ini",
        "the settings file when the program's folder is not writable, as for an installed program",
        "(default",
        ".IR ~/.config ).",
        ".TP",
        ".I $XDG_DATA_HOME/bendwright/",
        "the database",
        ".IR Data.ndb ,",
        "its archive",
        ".I ArchData.ndb",
        "and the daily copies",
        ".I BkDB/",
        "of such an installation (default",
        ".IR ~/.local/share ).",
        ".SH EXIT STATUS",
        "0 when the command did its work, 1 when it failed, 2 for arguments it does not take.",
        ".SH SEE ALSO",
        ".BR bendwright (1)",
    ]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(page) + "\n")


if __name__ == "__main__":
    main()
