#!/usr/bin/env bash
# Prints what the web page downloads: each file's size, gzip -9 and brotli -q 11 sizes, and the totals.
set -euo pipefail
dir="${1:-build-web/game}"
total=0; tgz=0; tbr=0
printf '%-22s %10s %10s %10s\n' file bytes gzip brotli
for f in index.html spotlight-run.js spotlight-run.wasm spotlight-run.data; do
  b=$(stat -c%s "$dir/$f"); g=$(gzip -9 -c "$dir/$f" | wc -c); r=$(brotli -q 11 -c "$dir/$f" | wc -c)
  total=$((total + b)); tgz=$((tgz + g)); tbr=$((tbr + r))
  printf '%-22s %10d %10d %10d\n' "$f" "$b" "$g" "$r"
done
printf '%-22s %10d %10d %10d\n' total "$total" "$tgz" "$tbr"
