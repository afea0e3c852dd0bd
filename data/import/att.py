"""Reads the ATT text dump of a compiled letter transducer (lt-print) and
enumerates the (input, output) string pairs of its paths.

A dump holds several sections separated by "--"; the lexicon sections are
acyclic, the pattern sections (numbers, dates) loop. An arc back to a state
already on the current path is skipped, so every section enumerates finitely.
"""

EPSILON = "ε"


def ReadSections(path):
    """Returns a list of sections; each is (arcs, finals) where arcs maps a
    state to a list of (target, in, out) and finals is a set of states."""
    sections = []
    arcs, finals = {}, set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line == "--":
                sections.append((arcs, finals))
                arcs, finals = {}, set()
                continue
            parts = line.split("\t")
            if len(parts) >= 4:
                src, dst = int(parts[0]), int(parts[1])
                a = "" if parts[2] == EPSILON else parts[2]
                b = "" if parts[3] == EPSILON else parts[3]
                arcs.setdefault(src, []).append((dst, a, b))
            elif parts and parts[0]:
                finals.add(int(parts[0]))
    sections.append((arcs, finals))
    return sections


def _Wanted(symbol):
    # Letters, blanks, apostrophes, hyphens, the multiword mark "#" and tags.
    # Digits, "+" (joined analyses) and URL punctuation only occur in the
    # pattern parts, which are not words.
    if len(symbol) != 1:
        return True
    return symbol.isalpha() or symbol in " '-#"


def Paths(section, limit=2000000):
    """Yields (input, output) strings of every acyclic path from state 0 to a
    final state. Tags stay in the strings as "<tag>"."""
    arcs, finals = section
    onPath = set()
    stack = [(0, iter(arcs.get(0, ())), "", "")]
    onPath.add(0)
    if 0 in finals:
        yield "", ""
    count = 0
    while stack:
        state, it, inp, out = stack[-1]
        nxt = next(it, None)
        if nxt is None:
            stack.pop()
            onPath.discard(state)
            continue
        dst, a, b = nxt
        if dst in onPath or not _Wanted(a):
            continue
        i2, o2 = inp + a, out + b
        if dst in finals:
            count += 1
            if count > limit:
                return
            yield i2, o2
        if dst in arcs:
            onPath.add(dst)
            stack.append((dst, iter(arcs[dst]), i2, o2))


def AllPaths(path):
    for section in ReadSections(path):
        yield from Paths(section)
