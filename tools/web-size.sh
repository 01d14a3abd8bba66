#!/usr/bin/env bash
# Prints what the web page downloads: each file's size and the sizes of its gzip -9 and brotli -q 11
# copies as served (tools/build-web.sh makes them in BUILD/page), the totals, then what the data file
# is made of (each part compressed on its own, so the parts add up to a little more than the file),
# and the font that the page fetches only on demand (not in the total). The brotli total is checked
# against the page's budget (a line says by how much it is under or over; the exit status stays 0).
# Hashed names (spotlight-run.HASH.wasm, web/make-page.py) are found by the name before the hash.
#   tools/web-size.sh [PAGE_DIR]      (default build-web/page)
set -euo pipefail
dir="${1:-build-web/page}"
packed="$dir/../game/packed"
total=0; tgz=0; tbr=0
row() { printf '%-34s %10s %10s %10s\n' "$@"; }
row file bytes gzip brotli
# A file by its name before web/make-page.py hashed it (spotlight-run.js: spotlight-run.HASH.js).
named() {
  local stem=${1%.*} ext=${1##*.} f
  for f in "$dir/$1" "$dir/$stem".[0-9a-f]*."$ext"; do
    [ -f "$f" ] && { basename "$f"; return; }
  done
}
# The page, then what the service worker and an installing browser fetch beside it (the worker, the
# manifest and its icons): counted too, since a first visit downloads them all.
for base in index.html spotlight-run.js spotlight-run.wasm spotlight-run.data sw.js manifest.webmanifest \
            icon-192.png icon-512.png; do
  f=$(named "$base")
  [ -n "$f" ] || continue
  b=$(stat -c%s "$dir/$f"); g=$(stat -c%s "$dir/$f.gz"); r=$(stat -c%s "$dir/$f.br")
  total=$((total + b)); tgz=$((tgz + g)); tbr=$((tbr + r))
  row "$f" "$b" "$g" "$r"
done
row total "$total" "$tgz" "$tbr"
# The page's budget: under 400,000 bytes brotli for everything it downloads before the first frame.
budget=400000
if [ "$tbr" -lt "$budget" ]; then
  echo "brotli total under the budget of $budget bytes by $((budget - tbr))"
else
  echo "brotli total OVER the budget of $budget bytes by $((tbr - budget))"
fi
if [ -d "$packed" ]; then
  echo "in $(named spotlight-run.data):"
  part() {  # name, then the files (concatenated as the data file holds them)
    local name=$1; shift
    row "  $name" "$(cat "$@" | wc -c)" "$(cat "$@" | gzip -9 -n | wc -c)" "$(cat "$@" | brotli -q 11 -c | wc -c)"
  }
  mapfile -t json < <(find "$packed/assets" -name '*.json' | sort)
  mapfile -t other < <(find "$packed/assets" -type f ! -name '*.json' | sort)
  part "assets: ${#json[@]} JSON files (minified)" "${json[@]}"
  [ ${#other[@]} -gt 0 ] && part "assets: ${#other[@]} other files" "${other[@]}"
  part "font atlas (DejaVuSans.atlas)" "$packed/DejaVuSans.atlas"
fi
if [ -f "$dir/DejaVuSans.ttf" ]; then
  f="$dir/DejaVuSans.ttf"
  row "on demand: DejaVuSans.ttf" "$(stat -c%s "$f")" "$(stat -c%s "$f.gz")" "$(stat -c%s "$f.br")"
fi
