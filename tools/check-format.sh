#!/usr/bin/env bash
# Formats the C++ sources with the repository's .clang-format, or with --check only reports the files
# that are not formatted (exit 1). Uses Debian's clang-format 14: another version formats differently.
#   tools/check-format.sh [--check] [PATH...]     (default paths: engine game tests bench fuzz)
# Files listed in tools/format-pending.txt (one path a line, from the repository's root) wait for one
# formatting pass of their own: --check skips them and names them; formatting in place includes them.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
paths=("$@")
[ ${#paths[@]} -gt 0 ] || paths=(engine game tests bench fuzz)

tool=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q "version 14\."; then
    tool=$candidate
    break
  fi
done
if [ -z "$tool" ]; then
  echo "check-format: clang-format 14 not found (Debian package clang-format; tools/ensure-packages.sh)" >&2
  exit 2
fi

mapfile -t files < <(find "${paths[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
pending=()
if [ -f tools/format-pending.txt ]; then
  mapfile -t pending < <(grep -v '^\s*\(#\|$\)' tools/format-pending.txt)
fi
is_pending() {
  local f
  for f in "${pending[@]}"; do [ "$f" = "$1" ] && return 0; done
  return 1
}

if [ $check -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -P "$(nproc)" -n 16 "$tool" -i --style=file
  exit 0
fi

checked=() skipped=()
for f in "${files[@]}"; do
  if is_pending "$f"; then skipped+=("$f"); else checked+=("$f"); fi
done
# One file a line: every file clang-format would change.
bad=$(printf '%s\0' "${checked[@]}" | xargs -0 -r -P "$(nproc)" -n 1 sh -c \
  '"$0" --style=file --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' "$tool" | LC_ALL=C sort)
for f in "${skipped[@]}"; do
  if "$tool" --style=file --dry-run -Werror "$f" >/dev/null 2>&1; then
    echo "check-format: $f is formatted now; it can leave tools/format-pending.txt"
  else
    echo "check-format: $f skipped (waits for its formatting pass, tools/format-pending.txt)"
  fi
done
if [ -n "$bad" ]; then
  echo "check-format: not formatted (run tools/check-format.sh FILE... to format them):"
  echo "$bad" | sed 's/^/  /'
  exit 1
fi
echo "check-format: ${#checked[@]} files formatted"
