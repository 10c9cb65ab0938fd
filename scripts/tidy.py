#!/usr/bin/env python3
"""clang-tidy over the sources of src/ in build/compile_commands.json, in parallel, skipping a
file that was found clean before with the same text, the same headers, the same command and
the same .clang-tidy (a mark in ~/.cache/lotrix/tidy). Findings are printed; exit 1 if any."""
import concurrent.futures
import hashlib
import json
import os
import re
import subprocess
import sys

ROOT = os.getcwd()
BUILD = os.path.join(ROOT, 'build')
CACHE = os.path.join(os.environ.get('XDG_CACHE_HOME', os.path.expanduser('~/.cache')), 'lotrix', 'tidy')


def object_deps():
    """Each built object's headers, from ninja's own record; none for an object not built yet."""
    out = subprocess.run(['ninja', '-C', BUILD, '-t', 'deps'], capture_output=True, text=True).stdout
    deps, current = {}, None
    for line in out.splitlines():
        if line and not line[0].isspace():
            current = line.split(':', 1)[0]
            deps[current] = [] if '(STALE)' not in line else None
        elif line.strip() and current is not None and deps[current] is not None:
            deps[current].append(line.strip())
    return deps


file_hashes = {}


def file_key(path):
    if path not in file_hashes:
        full = path if os.path.isabs(path) else os.path.join(BUILD, path)
        try:
            if full.startswith(ROOT + os.sep):  # ours: its text
                with open(full, 'rb') as f:
                    file_hashes[path] = hashlib.sha256(f.read()).hexdigest()
            else:  # the system's: its size and time
                st = os.stat(full)
                file_hashes[path] = f'{st.st_size}:{st.st_mtime_ns}'
        except OSError:
            file_hashes[path] = None
    return file_hashes[path]


def main():
    with open(os.path.join(BUILD, 'compile_commands.json')) as f:
        entries = [e for e in json.load(f) if e['file'].startswith(os.path.join(ROOT, 'src') + os.sep)]
    version = subprocess.run(['clang-tidy', '--version'], capture_output=True, text=True).stdout
    with open(os.path.join(ROOT, '.clang-tidy'), 'rb') as f:
        config = f.read()
    deps = object_deps()
    todo, keys = [], {}
    for e in entries:
        output = re.search(r'\s-o\s+(\S+)', e['command'])
        headers = deps.get(output.group(1)) if output else None
        key = None
        if headers is not None:
            h = hashlib.sha256(version.encode() + config + e['command'].replace(ROOT, '@').encode())
            for path in sorted(set(headers) | {e['file']}):
                k = file_key(path)
                if k is None:
                    h = None
                    break
                h.update(path.replace(ROOT, '@').encode() + b'=' + k.encode())
            key = h.hexdigest() if h else None
        if key and os.path.exists(os.path.join(CACHE, key)):
            continue
        keys[e['file']] = key
        todo.append(e['file'])

    def tidy(path):
        run = subprocess.run(['clang-tidy', '-p', BUILD, '--quiet', path], capture_output=True, text=True)
        return path, run.returncode, run.stdout + run.stderr

    failed = 0
    print(f'tidy: {len(todo)} of {len(entries)} files to check ({len(entries) - len(todo)} unchanged since found clean)')
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for path, code, output in pool.map(tidy, sorted(todo)):
            if code != 0:  # every finding is an error (.clang-tidy: WarningsAsErrors)
                failed += 1
                sys.stderr.write('\n'.join(l for l in output.splitlines()
                                           if 'error:' in l or 'warning:' in l or 'note:' in l) + '\n')
            elif keys[path]:
                os.makedirs(CACHE, exist_ok=True)
                open(os.path.join(CACHE, keys[path]), 'w').close()
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
