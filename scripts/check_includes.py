#!/usr/bin/env python3
"""Fails on an #include that breaks the floors of the code (README, "Code map").

    scripts/check_includes.py [ROOT]           one line per broken include: FILE:LINE: why
    scripts/check_includes.py --cycles [ROOT]  also lists the include cycles between game
                                               folders (rules and screens apart)

An include that closes a cycle between game folders breaks the floors too, unless the README's
code map names that step under "Cycles kept" as a line "- `FROM -> TO`: why".
Exit 0 when every include keeps to the floors, 1 otherwise.
"""
import os
import re
import sys

# The platform floors, lowest first: a folder may include its own floor and those below it.
PLATFORM_FLOORS = [
    ["platform/base"],
    ["platform/assets", "platform/store"],
    ["platform/ui", "platform/world"],
    ["platform/engine"],
    ["platform/services"],
    ["platform/sdl"],
]
GAME_FOLDERS = ["state", "economy", "buildings", "research", "quests", "heroes", "rewards", "town",
                "ui", "world", "session"]
RULE_FOLDERS = ["state", "economy", "buildings", "research", "quests", "heroes", "rewards", "town"]
# The rules of each subsystem; town/ runs them all (time away) and sits above them.
SUBSYSTEM_RULE_FOLDERS = ["economy", "buildings", "research", "quests", "heroes", "rewards"]
# The floors of the game code, lowest first (README, "Code map"); app/ tops them all.
STATE_FLOOR, RULES_FLOOR, TOWN_FLOOR, SCREENS_FLOOR, SESSION_FLOOR = range(5)
SCANNED = ["app", "platform"] + GAME_FOLDERS

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path):
    """The floor folder of a repository path: platform/<part>, else its first component."""
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


def platform_floor(folder):
    for level, folders in enumerate(PLATFORM_FLOORS):
        if folder in folders:
            return level
    return None


def is_screen(path):
    """A screen or a part of one: in the subsystems' folders their names start with "UI"."""
    return os.path.basename(path).startswith("UI")


def is_rule(path):
    return folder_of(path) in RULE_FOLDERS and not is_screen(path)


def game_floor(path):
    folder = folder_of(path)
    if folder == "state":
        return STATE_FLOOR
    if folder == "town":
        return TOWN_FLOOR
    if folder == "session":
        return SESSION_FLOOR
    if folder in SUBSYSTEM_RULE_FOLDERS and is_rule(path):
        return RULES_FLOOR
    return SCREENS_FLOOR


def why_broken(source, target, system):
    """What the include of target (a header path) by source breaks, or None."""
    name = target.lower()
    if folder_of(source) != "platform/sdl" and (name.startswith("sdl") or "imgui" in name):
        return "only platform/sdl may include SDL or ImGui"
    if system:
        return None
    source_folder, target_folder = folder_of(source), folder_of(target)
    if source_folder.startswith("platform/"):
        if not target_folder.startswith("platform/"):
            if target_folder in GAME_FOLDERS or target_folder == "app":
                return "platform/ may not include game code"
            return None
        low, high = platform_floor(source_folder), platform_floor(target_folder)
        if low is not None and high is not None and high > low:
            return source_folder + " sits below " + target_folder
        return None
    if target_folder == "platform/sdl" and source_folder != "app":
        return "only app/ may use the SDL backend"
    if target_folder == "app" and source_folder != "app":
        return "only app/ may include app/"
    if source_folder == "state" and target_folder in GAME_FOLDERS and target_folder != "state":
        return "state/ sits below the other game folders"
    if target_folder == "town" and source_folder in SUBSYSTEM_RULE_FOLDERS and is_rule(source):
        return "town/ sits above the subsystems' rules"
    if source_folder not in GAME_FOLDERS or target_folder not in GAME_FOLDERS:
        return None
    if is_rule(source) and game_floor(target) == SCREENS_FLOOR:
        return "a rule may not include a screen"
    if target_folder == "session" and source_folder != "session":
        return "session/ sits above the other game folders"
    return None


def source_files(root):
    for top in SCANNED:
        for directory, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
        for number, line in enumerate(file, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(2), match.group(1) == "<"


def folder_cycles(edges):
    """Strongly connected groups of more than one game folder (Tarjan)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def cycle_node(path):
    """Cycles are looked for between game folders, a subsystem's rules and screens apart."""
    folder = folder_of(path)
    if folder in SUBSYSTEM_RULE_FOLDERS and game_floor(path) == SCREENS_FLOOR:
        return folder + " screens"
    return folder


KEPT_STEP = re.compile(r"^- `([a-z ]+) -> ([a-z ]+)`")


def kept_steps(root):
    """The cycle steps the README's code map keeps, each with its line: {(from, to): line}."""
    readme = os.path.join(root, "README.md")
    if not os.path.exists(readme):
        return {}
    kept, inside = {}, False
    with open(readme, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            if line.startswith("#"):
                inside = "Cycles kept" in line
            elif inside and (match := KEPT_STEP.match(line)):
                kept[(match.group(1), match.group(2))] = number
    return kept


def cycle_breaks(edges, witnesses, kept):
    """One line per include closing a cycle that the kept steps do not explain, and per kept
    step that no longer closes one."""
    lines = []
    open_edges = {source: {t for t in targets if (source, t) not in kept} for source, targets in edges.items()}
    for group in folder_cycles(open_edges):
        for source in group:
            for target in sorted(open_edges.get(source, ())):
                if target in group:
                    path, number, header = witnesses[(source, target)]
                    lines.append(f"{path}:{number}: #include {header}: closes an include cycle between "
                                 f"game folders ({source} -> {target})")
    in_cycles = {(s, t) for group in folder_cycles(edges) for s in group for t in edges.get(s, ()) if t in group}
    for (source, target), number in sorted(kept.items(), key=lambda item: item[1]):
        if (source, target) not in in_cycles:
            lines.append(f"README.md:{number}: kept cycle step {source} -> {target}: no longer closes a cycle")
    return lines


def main(arguments):
    show_cycles = "--cycles" in arguments
    paths = [a for a in arguments if a != "--cycles"]
    root = paths[0] if paths else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    broken = 0
    edges, witnesses = {}, {}
    for path in source_files(root):
        for number, target, system in includes(root, path):
            reason = why_broken(path, target, system)
            if reason:
                print(f"{path}:{number}: #include {target}: {reason}")
                broken += 1
            if system or folder_of(path) not in GAME_FOLDERS or folder_of(target) not in GAME_FOLDERS:
                continue
            source_node, target_node = cycle_node(path), cycle_node(target)
            if source_node != target_node:
                edges.setdefault(source_node, set()).add(target_node)
                witnesses.setdefault((source_node, target_node), (path, number, target))
    for line in cycle_breaks(edges, witnesses, kept_steps(root)):
        print(line)
        broken += 1
    if show_cycles:
        for group in folder_cycles(edges):
            print("cycle: " + " ".join(group))
            for source in group:
                for target in sorted(edges.get(source, ())):
                    if target in group:
                        path, number, _ = witnesses[(source, target)]
                        print(f"  {source} -> {target} ({path}:{number})")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
