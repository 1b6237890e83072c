#!/usr/bin/env python3
"""The tool's commands and options, as the built tool lists them (its help,
made from main.cpp's command tree), against the lists written out by hand:
the bash completion's commands and each command's options, and the README's
list of commands.

    check_command_lists.py NUMORA COMPLETION README

Fails naming every command or option that one side has and the other lacks.
"""

import re
import subprocess
import sys


def help_of(tool, path):
    out = subprocess.run([tool, "help"] + path, capture_output=True, text=True, check=True).stdout
    sections, current = {}, None
    for line in out.splitlines():
        if re.match(r"^\S.*:$", line):
            current = line[:-1]
            sections[current] = []
        elif current and line.startswith("  "):
            sections[current].append(line.strip())
    subcommands = [entry.split()[0] for entry in sections.get("Subcommands", [])]
    options = set()
    for entry in sections.get("Options", []):
        names = entry.split()[0].split(",")
        options.update(n for n in names if n.startswith("--"))
    return subcommands, options - {"--help", "--help-all", "--version"}


def tool_tree(tool):
    """Each command path ("rsa keygen", "powmod") with its options."""
    tree = {}
    top, _ = help_of(tool, [])
    for command in top:
        if command == "help":
            tree[command] = set()
            continue
        subs, options = help_of(tool, [command])
        if subs:
            for sub in subs:
                tree[command + " " + sub] = help_of(tool, [command, sub])[1]
        else:
            tree[command] = options
    return top, tree


def completion_lists(text):
    words = dict(re.findall(r'local (\w+)="([^"]*)"', text))
    commands = words["commands"].split()
    groups = {}
    for name, value in words.items():
        if name.endswith("_commands"):
            groups[name[:-len("_commands")]] = value.split()
    options = {}
    for keys, value in re.findall(r'^\s*([\w/ |-]+)\) options="([^"]*)"', text, re.M):
        for key in keys.split("|"):
            options[key.strip().replace("/", " ")] = set(value.split())
    return commands, groups, options


def main():
    tool, completion_path, readme_path = sys.argv[1:4]
    top, tree = tool_tree(tool)
    with open(completion_path) as f:
        commands, groups, options = completion_lists(f.read())
    faults = []
    if sorted(commands) != sorted(top):
        faults.append("completion: commands %s, the tool has %s" % (commands, top))
    for group, subs in groups.items():
        have = [path.split()[1] for path in tree if path.split()[0] == group]
        if sorted(subs) != sorted(have):
            faults.append("completion: %s commands %s, the tool has %s" % (group, subs, have))
    for path, opts in tree.items():
        listed = options.get(path, set())
        for name in sorted(opts - listed):
            faults.append("completion: numora %s lacks %s" % (path, name))
        for name in sorted(listed - opts):
            faults.append("completion: numora %s has no option %s" % (path, name))
    for path in sorted(set(options) - set(tree)):
        faults.append("completion: options for %s, which is no command" % path)
    with open(readme_path) as f:
        readme = f.read()
    match = re.search(r"^The commands: (.*?)\.$", readme, re.M | re.S)
    listed = [" ".join(name.split())
              for name in re.findall(r"`numora\s+([a-z0-9\s-]+?)`", match.group(1))] if match else []
    if not match:
        faults.append("README: no line 'The commands: `numora ...`, ...'")
    elif listed != list(tree):
        faults.append("README: commands %s, the tool has %s" % (listed, list(tree)))
    for fault in faults:
        sys.stderr.write(fault + "\n")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
