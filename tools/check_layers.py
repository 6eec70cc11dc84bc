#!/usr/bin/env python3
"""Checks that the source folders include each other only downwards.

The layers, lowest first: engine < platform < core < content < player < net < the four
subsystems of play (wheel, trading, competitions, home) < game. A folder includes only itself
and folders below it; the four subsystems of play may include each other as long as no cycle
forms between them. Usage: check_layers.py [SOURCE_ROOT]; exits 1 and names every offending
include (and any cycle) when the rule is broken.
"""
import re
import sys
from pathlib import Path

RANK = {
    "engine": 0,
    "platform": 1,
    "core": 2,
    "content": 3,
    "player": 4,
    "net": 5,
    "wheel": 6,
    "trading": 6,
    "competitions": 6,
    "home": 6,
    "game": 7,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z_]+)/')


def main() -> int:
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    src = root / "src"
    problems = []
    peers = {}  # edges among the subsystems of play
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in RANK:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1) not in RANK:
                continue
            target = match.group(1)
            if target == folder:
                continue
            where = f"{path.relative_to(root)}:{number}: {line.strip()}"
            if RANK[target] > RANK[folder]:
                problems.append(f"{where}  ({folder} must not include {target})")
            elif RANK[target] == RANK[folder]:
                peers.setdefault(folder, {}).setdefault(target, where)

    # A cycle among the subsystems of play: depth-first search over the include edges.
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in peers.get(node, {}):
            if state.get(nxt) == "open":
                cycle = trail[trail.index(nxt):] + [nxt] if nxt in trail else [node, nxt]
                first = peers[node][nxt]
                problems.append(f"cycle {' -> '.join(cycle)}, e.g. {first}")
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in sorted(peers):
        if node not in state:
            visit(node, [node])

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layers")
        return 1
    print("layers respected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
