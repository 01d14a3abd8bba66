#!/usr/bin/env bash
# Prints what the web page downloads: each file's size and the sizes of its gzip -9 and brotli -q 11
# copies as served (tools/build-web.sh makes them in build-web/page), and the totals.
set -euo pipefail
dir="${1:-build-web/page}"
total=0; tgz=0; tbr=0
printf '%-22s %10s %10s %10s\n' file bytes gzip brotli
for f in index.html spotlight-run.js spotlight-run.wasm spotlight-run.data; do
  b=$(stat -c%s "$dir/$f"); g=$(stat -c%s "$dir/$f.gz"); r=$(stat -c%s "$dir/$f.br")
  total=$((total + b)); tgz=$((tgz + g)); tbr=$((tbr + r))
  printf '%-22s %10d %10d %10d\n' "$f" "$b" "$g" "$r"
done
printf '%-22s %10d %10d %10d\n' total "$total" "$tgz" "$tbr"
