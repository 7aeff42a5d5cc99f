#!/usr/bin/env python3
"""Checks the layer order: no source of a layer includes a header of a layer it does not link, and no
header forward-declares a type that only a layer it does not link defines.

The layers and what each links are read from the qorv_layer(...) lines of CMakeLists.txt, so the
check follows the build. Programs (apps/, the composition root apps/shipped/ among them), tests and
benchmarks may include any layer. Type names are compared without their namespaces: a forward
declaration of a name that a reachable layer also defines passes.
Prints one line per violation (file:line, what it reaches, which layer) and exits 1 when there is one.
.ci/run runs it; run it by hand as `tools/check_layers.py`.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_SUFFIXES = ('.h', '.cpp')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# A forward declaration on its own line or after a brace (`namespace Engine { class Camera; }`).
FORWARD = re.compile(r'(?:^|[{;])\s*(?:class|struct)\s+([A-Za-z_]\w*)\s*;')


def read_layers():
    """{layer name: (folder, set of linked layer names)} from CMakeLists.txt, first folder per name."""
    layers = {}
    with open(os.path.join(ROOT, 'CMakeLists.txt'), encoding='utf-8') as cmake:
        for line in cmake:
            match = re.match(r'\s*qorv_layer\((\w+)\s+([\w/]+)((?:\s+\w+)*)\s*\)', line)
            if match and match.group(1) not in layers:
                name, folder, links = match.group(1), match.group(2), match.group(3).split()
                if any(existing[0] == folder for existing in layers.values()):
                    continue  # a second flavour of a layer already listed (devtools_release)
                layers[name] = (folder, set(links))
    return layers


def closure(layers):
    """Each layer's transitive links, itself included."""
    reach = {}

    def visit(name, trail=()):
        if name in reach:
            return reach[name]
        if name in trail:
            raise SystemExit(f"error: the layers link each other in a circle: {' -> '.join(trail + (name,))}")
        found = {name}
        for link in layers[name][1]:
            if link in layers:
                found |= visit(link, trail + (name,))
        reach[name] = found
        return found

    for name in layers:
        visit(name)
    return reach


def layer_of(path, folders):
    """The layer whose folder holds the repository-relative path, longest folder first; None outside."""
    for folder, name in folders:
        if path == folder or path.startswith(folder + '/'):
            return name
    return None


def sources(folder):
    for base, dirs, files in os.walk(os.path.join(ROOT, folder)):
        dirs[:] = [d for d in dirs if not d.startswith('.')]
        for file in files:
            if file.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(base, file), ROOT)


def main():
    layers = read_layers()
    reach = closure(layers)
    folders = sorted(((folder, name) for name, (folder, _) in layers.items()), key=lambda f: -len(f[0]))
    files = {name: list(sources(folder)) for name, (folder, _) in layers.items()}
    # A nested layer's files (editions/kids under editions/) belong to the nested one only.
    for name in files:
        files[name] = [path for path in files[name] if layer_of(path, folders) == name]

    # Where each type name is defined: the layers of the headers and sources that define it.
    defined = {}
    definition = re.compile(r'^\s*(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)'
                            r'(?:\s+final)?\s*(?::[^;{]*)?\{')
    texts = {}
    for name, paths in files.items():
        for path in paths:
            with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as source:
                texts[path] = source.read().splitlines()
            for line in texts[path]:
                match = definition.match(line)
                if match:
                    defined.setdefault(match.group(1), set()).add(name)

    violations = []
    for name, paths in files.items():
        allowed = reach[name]
        for path in paths:
            for number, line in enumerate(texts[path], 1):
                match = INCLUDE.match(line)
                if match:
                    target = layer_of(match.group(1), folders)
                    if target is None and match.group(1).split('/')[0] in ('apps', 'tests', 'bench'):
                        target = match.group(1).split('/')[0]
                    if target is not None and target not in allowed:
                        violations.append(f'{path}:{number}: includes "{match.group(1)}" of {target}, '
                                          f'which {name} does not link')
                    continue
                if line.lstrip().startswith('//'):
                    continue
                for match in FORWARD.finditer(line):
                    if match.group(1) not in defined:
                        continue
                    owners = defined[match.group(1)]
                    if not owners & allowed:
                        violations.append(f'{path}:{number}: declares {match.group(1)}, defined only in '
                                          f'{", ".join(sorted(owners))}, which {name} does not link')
    for violation in violations:
        print(violation)
    if violations:
        print(f'error: {len(violations)} reference(s) against the layer order (CMakeLists.txt)', file=sys.stderr)
        return 1
    print(f'Layer order holds: {sum(len(p) for p in files.values())} sources of {len(layers)} layers checked.')
    return 0


if __name__ == '__main__':
    sys.exit(main())
