#!/usr/bin/env bash
# Runs plugin-host on the sample document and renders the result to PNG.
#   tools/demo.sh BUILD_DIR [SVG]
set -euo pipefail
build=$1
input=${2:-examples/arrows.svg}
out=out/demo
mkdir -p "$out"
name=$(basename "$input" .svg)
svg="$out/$name-with-arrowheads.svg"
png="$out/$name-with-arrowheads.png"

"$build/bin/plugin-host" "$input" --select all --choose "Object > Path > Add Arrowhead" \
  --save "$svg" --transcript "$out/$name.transcript.jsonl"
rsvg-convert --zoom 3 --background-color white -o "$png" "$svg"
echo
echo "Document with arrowheads: $svg"
echo "Rendered picture:         $png"
echo "Host transcript:          $out/$name.transcript.jsonl"
